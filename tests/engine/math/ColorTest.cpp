/*
 * Tests float and 8-bit colours: conversion between them, blending and scaling, and the trip
 * through hue, saturation and value. HSV travels as a vector with all three parts in 0 to 1, so
 * hue is a fraction of a full turn, not degrees.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(ColorTest, ToColor32RoundsAndClamps) {
  struct Case {
    Color in;
    Color32 out;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Channels are limited to 0 to 1 before scaling by 255, and NaN becomes 0.
  const Case cases[] = {
      {Color::white, {255, 255, 255, 255}},
      {Color::clear, {0, 0, 0, 0}},
      {{0.5f, 0.25f, 0.2f, 1}, {128, 64, 51, 255}},  // 127.5 rounds to even 128, 63.75 to 64
      {{2, -1, nan, 1.0001f}, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToColor32(c.in), c.out);
  // Every 8-bit level must survive the trip to float and back unchanged.
  for (int v = 0; v < 256; ++v) {
    const Color32 c{static_cast<uint8_t>(v), 0, 0, 255};
    ASSERT_EQ(ToColor32(ToColor(c)), c);
  }
}

TEST(ColorTest, Blends) {
  EXPECT_TRUE(Near(Lerp(Color::black, Color::white, 0.25f), Color{0.25f, 0.25f, 0.25f, 1}, 1e-6f));
  EXPECT_EQ(Lerp(Color::black, Color::white, 4.0f), Color::white);
  EXPECT_TRUE(Near(LerpUnclamped(Color::clear, Color{1, 1, 1, 1}, 2.0f), Color{2, 2, 2, 2}, 1e-6f));
  // The 8-bit blend rounds as well: halfway to 255 is 127.5, stored as 128.
  EXPECT_EQ(Lerp(Color32{0, 0, 0, 0}, Color32{255, 100, 10, 255}, 0.5f), (Color32{128, 50, 5, 128}));
  // Scaling includes alpha, so the two halves add up to an alpha of 1.
  EXPECT_EQ(Color::red * 0.5f + Color::blue * 0.5f, (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(Color::white.WithAlpha(0.25f), (Color{1, 1, 1, 0.25f}));
}

TEST(ColorTest, HsvRoundTrip) {
  EXPECT_TRUE(Near(RGBToHSV(Color::red), Vec3(0, 1, 1), 1e-6f));
  EXPECT_TRUE(Near(RGBToHSV(Color::blue), Vec3(2.0f / 3.0f, 1, 1), 1e-6f));
  // Grey has no hue of its own; hue and saturation both read as 0.
  EXPECT_TRUE(Near(RGBToHSV(Color::gray), Vec3(0, 0, 0.5f), 1e-6f));
  EXPECT_TRUE(Near(HSVToRGB(1.0f / 3.0f, 1, 1), Color::green, 1e-6f));
  // Hue 1 is a full turn and lands on red again, like hue 0.
  EXPECT_TRUE(Near(HSVToRGB(1.0f, 1, 1), Color::red, 1e-6f));
  for (const Color c : {Color{0.2f, 0.4f, 0.9f, 1}, Color{0.9f, 0.1f, 0.5f, 1}, Color{0.3f, 0.8f, 0.1f, 1}}) {
    const Vec3 hsv = RGBToHSV(c);
    EXPECT_TRUE(Near(HSVToRGB(hsv.x, hsv.y, hsv.z), c, 1e-5f));
  }
}

}  // namespace
}  // namespace tb
