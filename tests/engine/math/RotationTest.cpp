/*
 * Checks the quaternion helpers against known turns in degrees. Results are compared through the
 * vectors they rotate, through SameRotation, or exactly where a function must return its target
 * unchanged. Inputs without a usable direction, such as a zero forward or a zero axis, are
 * expected to give the identity instead of NaN.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(RotationTest, LookRotationPointsForwardAndKeepsUp) {
  struct Case {
    Vec3 forward, up;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
      {{1, 1, 0}, {0, 1, 0}}, {{3, -2, 5}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const Quat q = LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * kForward, Normalized(c.forward), 1e-5f));
    EXPECT_NEAR(Dot(q * kRight, c.up), 0, 1e-5f);  // right stays level with the up vector
    EXPECT_GT(Dot(q * kUp, c.up), 0);
  }
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 1}), QuatIdentity()));
  EXPECT_TRUE(SameRotation(LookRotation({1, 0, 0}), EulerToQuat({0, 90, 0})));
  EXPECT_TRUE(SameRotation(LookRotation({0, -1, 0}), EulerToQuat({90, 0, 0})));
}

TEST(RotationTest, LookRotationDegenerateInputs) {
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 0}), QuatIdentity()));
  // A forward of length 1e-6 counts as no direction at all, just like an exact zero.
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 1e-6f}), QuatIdentity()));
  // Up parallel to forward: still faces forward.
  EXPECT_TRUE(Near(LookRotation({0, 2, 0}, {0, 1, 0}) * kForward, Vec3(0, 1, 0), 1e-5f));
}

TEST(RotationTest, RotateTowardsSteps) {
  const Quat target = EulerToQuat({0, 90, 0});
  Quat q = QuatIdentity();
  const float expected[] = {30, 60, 90, 90};
  for (float angle : expected) {
    // The result is fed back in, so the angle climbs 30, 60, 90; the fourth call has no arc left
    // and must stay at 90.
    q = RotateTowards(q, target, 30);
    EXPECT_NEAR(Angle(QuatIdentity(), q), angle, 1e-2f);
  }
  EXPECT_EQ(q, target);  // lands exactly
  EXPECT_EQ(RotateTowards(QuatIdentity(), target, 500), target);
  EXPECT_TRUE(SameRotation(RotateTowards(QuatIdentity(), target, 0), QuatIdentity()));
}

TEST(RotationTest, BlendsTakeTheShortWay) {
  const Quat a = QuatIdentity();
  const Quat b = EulerToQuat({0, 90, 0});
  const Quat half = EulerToQuat({0, 45, 0});
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), half));
  // -b is the same orientation as b with all signs flipped. Without a sign correction the blend
  // would halve the 270 degree way round and give -135 degrees instead of 45.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), half));
  EXPECT_TRUE(SameRotation(Lerp(a, b, 0.5f), half));
  EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), half));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 3.0f), b));
  EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2.0f), EulerToQuat({0, 180, 0})));
  // Halfway, Slerp and a normalized Lerp agree, so only a point such as a quarter shows the even
  // angular speed: 22.5 of 90 degrees.
  EXPECT_NEAR(Slerp(a, b, 0.25f).y, EulerToQuat({0, 22.5f, 0}).y, 1e-6f);
  // A plain component blend here would have a length of about 0.94, so Lerp has to normalize.
  EXPECT_NEAR(glm::length(Lerp(a, b, 0.3f)), 1, 1e-6f);
}

TEST(RotationTest, AxisAndAngleHelpers) {
  EXPECT_TRUE(SameRotation(AngleAxis(90, {0, 2, 0}), EulerToQuat({0, 90, 0})));
  EXPECT_TRUE(SameRotation(AngleAxis(90, {0, 0, 0}), QuatIdentity()));
  EXPECT_NEAR(Angle(QuatIdentity(), EulerToQuat({0, 90, 0})), 90, 1e-3f);
  EXPECT_NEAR(Angle(EulerToQuat({10, 20, 30}), -EulerToQuat({10, 20, 30})), 0, 1e-6f);
  const Quat q = EulerToQuat({10, 20, 30});
  EXPECT_TRUE(SameRotation(q * Inverse(q), QuatIdentity()));
  EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, Vec3(1, 2, 3))), Vec3(1, 2, 3), 1e-5f));
  EXPECT_TRUE(SameRotation(Normalize(Quat(0, 0, 0, 0)), QuatIdentity()));
  EXPECT_NEAR(glm::length(Normalize(q * 4.0f)), 1, 1e-6f);
}

TEST(RotationTest, FromToRotation) {
  struct Case {
    Vec3 from, to;
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 1}, {0, 0, -4}},
      {{0, 1, 0}, {0, -1, 0}}, {{2, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    // Only the image of from is compared, because opposite vectors allow many half-turn axes and
    // any of them is correct.
    EXPECT_TRUE(Near(FromToRotation(c.from, c.to) * Normalized(c.from), Normalized(c.to), 1e-5f));
  }
  EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 0}, {1, 0, 0}), QuatIdentity()));
}

}  // namespace
}  // namespace tb
