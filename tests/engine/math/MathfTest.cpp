/*
 * Tests the scalar maths helpers: float to integer conversion, clamping and blending, wrapping of
 * values and angles, and tolerant comparison. Much of it targets edges where plain arithmetic goes
 * wrong, such as NaN, values beyond the integer range, empty intervals and negative zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace tb {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(MathfTest, FloatToIntSaturates) {
  struct Case {
    float in;
    int32_t trunc, floor, ceil, round;
  };
  // A plain cast of NaN or an out-of-range float to int is undefined in C++, so these must give 0
  // or the nearest limit. 2147483648 is one above the largest int and saturates. Negative inputs
  // tell the modes apart: -2.7 truncates to -2 but floors to -3.
  const Case cases[] = {
      {kNaN, 0, 0, 0, 0},
      {kInf, kMax, kMax, kMax, kMax},
      {-kInf, kMin, kMin, kMin, kMin},
      {1e20f, kMax, kMax, kMax, kMax},
      {-1e20f, kMin, kMin, kMin, kMin},
      {2147483648.0f, kMax, kMax, kMax, kMax},
      {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},  // largest float below 2^31
      {-2147483648.0f, kMin, kMin, kMin, kMin},
      {-2.7f, -2, -3, -2, -3},
      {2.7f, 2, 2, 3, 3},
      {0.5f, 0, 0, 1, 0},  // rounding goes half to even
      {1.5f, 1, 1, 2, 2},
      {2.5f, 2, 2, 3, 2},
      {-0.5f, 0, -1, 0, 0},
      {-1.5f, -1, -2, -1, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncToInt(c.in), c.trunc) << c.in;
    EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
  }
}

TEST(MathfTest, ClampsAndBlends) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Clamp(7, 0, 3), 3);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  // The plain form clamps the factor to 1 and stops at 4; the unclamped form below carries on to
  // 6.
  EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  EXPECT_EQ(InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);  // no range: 0, not a division by zero
  EXPECT_EQ(SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
  // At 0.25 the smooth weight is 3 * 0.0625 - 2 * 0.015625 = 0.15625, times the range of 10.
  EXPECT_EQ(SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_EQ(MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
  // A step larger than the remaining distance lands on the target without overshooting.
  EXPECT_EQ(MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
  EXPECT_EQ(MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(MathfTest, WrapsValuesAndAngles) {
  struct Case {
    float got, want;
  };
  // Ping-pong over 3 repeats every 6, so 4 folds to 2 and 7 is back at 1. Angle differences take
  // the short way round, and an exact half turn is +180, not -180. Blending or moving angles
  // continues from the start angle without wrapping, so halfway from 350 to 10 is 360, not 0.
  const Case cases[] = {
      {Repeat(-1.0f, 3.0f), 2.0f},
      {Repeat(7.5f, 3.0f), 1.5f},
      {Repeat(5.0f, 0.0f), 0.0f},
      {PingPong(4.0f, 3.0f), 2.0f},
      {PingPong(7.0f, 3.0f), 1.0f},
      {Wrap360(-10.0f), 350.0f},
      {Wrap360(720.0f), 0.0f},
      {Wrap360(-1e-6f), 0.0f},  // would round to 360 when added naively
      {Wrap360(359.5f), 359.5f},
      {DeltaAngle(10.0f, 350.0f), -20.0f},
      {DeltaAngle(350.0f, 10.0f), 20.0f},
      {DeltaAngle(0.0f, 180.0f), 180.0f},
      {DeltaAngle(0.0f, 540.0f), 180.0f},
      {MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
      {MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
      {LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;
  // Checked by sign bit, since a comparison treats -0 and 0 as equal.
  EXPECT_FALSE(std::signbit(Wrap360(-0.0f)));
}

TEST(MathfTest, SignAndApproximately) {
  // Zero counts as positive, so the result is never 0 here.
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.1f), -1.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Approximately(0.0f, kEpsilon));
  // The tolerance grows with the size of the values: 0.5 is negligible at a million, while 0.00001
  // is too much at 1. Near zero only a tiny absolute difference is accepted.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(0.0f, 1e-6f));
}

}  // namespace
}  // namespace tb
