// Colours: float RGBA (`Color`) and 8-bit RGBA (`Color32`), with blends and
// HSV conversion. Materials, UI graphics, tweens and gradients carry these.
#pragma once

#include <cstdint>

#include "engine/math/VectorTypes.h"

namespace tb {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, clear;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

inline Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
inline Color operator*(float s, const Color& x) { return x * s; }
inline Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }

// Per-channel blend; Lerp clamps t to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

inline Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Color ToColor(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  friend bool operator==(const Color32&, const Color32&) = default;
};

// Each channel clamped to [0, 1], scaled by 255 and rounded (half to even); NaN -> 0.
Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);
Color32 Lerp(const Color32& a, const Color32& b, float t);

// Hue, saturation and value each in [0, 1]; alpha is left out (RGB -> HSV) or 1.
Vec3 RGBToHSV(const Color& c);
Color HSVToRGB(float h, float s, float v);

}  // namespace tb
