/*
 * Blends colours channel by channel and converts them between float, byte and HSV forms. Byte
 * blends go through float and are rounded back, with t clamped once for all four channels.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace tb {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp(RoundToInt(Clamp01(channel) * 255.0f), 0, 255)); }

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(Clamp(RoundToInt(LerpUnclamped(a, b, t)), 0, 255));
}

}  // namespace

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color32 Lerp(const Color32& a, const Color32& b, float t) {
  t = Clamp01(t);
  return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

Vec3 RGBToHSV(const Color& c) {
  const float max = std::fmax(c.r, std::fmax(c.g, c.b));
  const float min = std::fmin(c.r, std::fmin(c.g, c.b));
  const float delta = max - min;
  // Grey has no hue and keeps 0.
  float h = 0.0f;
  if (delta > 0.0f) {
    if (max == c.r) {
      h = (c.g - c.b) / delta;
    } else if (max == c.g) {
      h = 2.0f + (c.b - c.r) / delta;
    } else {
      h = 4.0f + (c.r - c.g) / delta;
    }
    // With red largest and blue above green the hue is negative: (1, 0, 0.5) gives -0.5 / 6, which
    // wraps to about 0.917.
    h = Repeat(h / 6.0f, 1.0f);
    // Wrapping a tiny negative hue can round up to 1, which is the same red as 0.
    if (h >= 1.0f) h = 0.0f;
  }
  const float s = max > 0.0f ? delta / max : 0.0f;
  return {h, s, max};
}

Color HSVToRGB(float h, float s, float v) {
  const float h6 = Repeat(h, 1.0f) * 6.0f;
  // The clamp covers h6 rounding up to 6: sector 5 with f = 1 still gives the colour of hue 0.
  const int sector = Clamp(FloorToInt(h6), 0, 5);
  const float f = h6 - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  // For h = 0.25, s = v = 1: h6 is 1.5, the sector 1, f and q 0.5, p 0, so the colour is (0.5, 1,
  // 0).
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

}  // namespace tb
