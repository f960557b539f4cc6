/*
 * Tests the easing functions against a table of reference samples, then checks rules that hold
 * across the whole enum: fixed end points, clamped input and names that parse back to the same
 * value. The enum-wide loops cast integers from 0 up to the count, so the eases must stay
 * contiguous from zero for them to cover the full set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Ease.h"

namespace tb {
namespace {

// One sample: the ease, the input time and the value it should give. Expected values may lie
// outside 0 to 1, since the elastic and back eases overshoot.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values computed in double precision from the textbook formulas.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InOutSine, 0.8f, 0.9045085f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.8f, 0.968f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.25f, 0.6835938f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.8f, 0.32768f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.25f, 0.005524272f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.8f, 0.9921875f},
    {Ease::InCirc, 0.8f, 0.4f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.8f, -0.125f},
    {Ease::OutElastic, 0.25f, 0.9116117f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.01196944f},
    {Ease::InOutElastic, 0.8f, 1.003906f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.8f, 1.046451f},
    {Ease::InOutBack, 0.25f, -0.09968184f},
    {Ease::InOutBack, 0.8f, 1.092556f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.25f, 0.4726562f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.8f, 0.88625f},
};

// For example OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The in-out cases sample both sides of
// 0.5, where the formulas switch halves.
TEST(EaseTest, SamplePoints) {
  for (const EaseCase& c : kCases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneEvenOutsideTheRange) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    // Exact equality, not a tolerance: an animation must begin and finish precisely on its end
    // values, even for eases whose formula only comes close to them.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 3.0f), 1.0f) << EaseName(e);
    // A NaN time counts as finished, so the result is the end value and no NaN spreads to the
    // caller.
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 1.0f) << EaseName(e);
    // Symmetric in-out eases pass through the middle.
    if (EaseName(e).starts_with("InOut")) {
      // Chosen by name, so a new ease called InOut-something is held to this rule without touching
      // the test.
      EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-6f) << EaseName(e);
    }
  }
}

// Pins the default, since changing it would alter every caller that relies on it.
TEST(EaseTest, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

TEST(EaseTest, NamesRoundTripAndUnknownsAreRejected) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease parsed = Ease::Linear;
    // An assert, as the parsed value means nothing once parsing has failed.
    ASSERT_TRUE(ParseEase(EaseName(static_cast<Ease>(i)), parsed)) << i;
    EXPECT_EQ(parsed, static_cast<Ease>(i));
  }
  EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
  EXPECT_EQ(EaseName(static_cast<Ease>(99)), "");
  Ease out = Ease::InBack;
  // Matching is case-sensitive, and an empty name is no match either, although unknown values have
  // an empty name.
  EXPECT_FALSE(ParseEase("outback", out));
  EXPECT_FALSE(ParseEase("", out));
  // A failed parse leaves the caller's value untouched.
  EXPECT_EQ(out, Ease::InBack);
  // An unknown value eases linearly rather than failing.
  EXPECT_EQ(Evaluate(static_cast<Ease>(99), 0.25f), 0.25f);
}

}  // namespace
}  // namespace tb
