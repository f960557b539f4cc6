/*
 * Tests conversion between Euler angles in degrees and quaternions, in both directions. Angles are
 * turned into a quaternion and read back, then compared either as numbers or, where several
 * triples describe one rotation, by their effect on vectors. Further tests fix the order of the
 * axes, the 0 to 360 output range and the handling of quaternions that are not unit length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

// Input angles, the angles expected back and the tolerance, which widens near the poles where the
// X angle is hard to recover precisely.
struct RoundTrip {
  Vec3 in;
  Vec3 out;
  float tol;
};

TEST(EulerTest, ReadsBackWrappedAngles) {
  // Each angle returns wrapped into 0 to 360: 370 reads as 10, -190 as 170 and 725 as 5.
  const RoundTrip cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 1e-4f},
      {{-10, 0, 0}, {350, 0, 0}, 1e-3f},
      {{0, 90, 0}, {0, 90, 0}, 1e-3f},
      {{30, 45, 60}, {30, 45, 60}, 1e-3f},
      {{0, 0, -90}, {0, 0, 270}, 1e-3f},
      {{370, -190, 725}, {10, 170, 5}, 1e-3f},
      {{120, 0, 0}, {60, 180, 180}, 1e-3f},  // past the pole the same rotation reads back the other way
      {{89.5f, 30, 20}, {89.5f, 30, 20}, 1e-2f},
      {{-89.5f, 30, 20}, {270.5f, 30, 20}, 1e-2f},
      {{89.99f, 10, 5}, {89.99f, 10, 5}, 0.1f},
  };
  for (const RoundTrip& c : cases) {
    EXPECT_TRUE(Near(QuatToEuler(EulerToQuat(c.in)), c.out, c.tol))
        << "in " << c.in.x << ", " << c.in.y << ", " << c.in.z;
  }
}

TEST(EulerTest, AppliesZThenXThenY) {
  struct Case {
    Vec3 euler;
    Vec3 v;
    Vec3 expected;
  };
  // In the last case X first turns +Y to +Z, then Y turns +Z to +X; the other order would leave +Y
  // unmoved by Y and end at +Z.
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // Z before X
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},                                       // X before Y
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(EulerToQuat(c.euler) * c.v, c.expected, 1e-6f));
  }
  // Quaternion products act from right to left, so the Z turn on the right is applied first.
  const Quat manual = AngleAxis(30, {0, 1, 0}) * AngleAxis(20, {1, 0, 0}) * AngleAxis(10, {0, 0, 1});
  EXPECT_TRUE(SameRotation(EulerToQuat({20, 30, 10}), manual));
}

TEST(EulerTest, PolesKeepTheRotation) {
  for (const Vec3 in : {Vec3(90, 30, 20), Vec3(-90, 0, 45), Vec3(90, 0, 0), Vec3(270, 200, 100)}) {
    const Vec3 out = QuatToEuler(EulerToQuat(in));
    // With X at a pole, Y and Z turn about the same line and only their combination is fixed, so
    // rotations are compared instead of angles.
    EXPECT_TRUE(SameRotation(EulerToQuat(out), EulerToQuat(in)));
    // The remainder by 180 maps both poles, 90 and 270, to 90.
    EXPECT_NEAR(std::fabs(std::fmod(out.x, 180.0f) - 90.0f), 0.0f, 0.05f);
  }
}

TEST(EulerTest, EveryReadBackIsInRangeAndSameRotation) {
  for (float x = -180; x <= 180; x += 22.5f) {
    for (float y = -360; y <= 360; y += 45) {
      for (float z = -180; z <= 180; z += 60) {
        const Quat q = EulerToQuat({x, y, z});
        const Vec3 e = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
          ASSERT_GE(e[i], 0.0f);
          ASSERT_LT(e[i], 360.0f);
          // Negative zero passes the range check above because it equals zero, so the sign bit is
          // tested too.
          ASSERT_FALSE(std::signbit(e[i]));
        }
        ASSERT_TRUE(SameRotation(EulerToQuat(e), q)) << x << ", " << y << ", " << z;
      }
    }
  }
}

TEST(EulerTest, ToleratesUnnormalisedAndZeroQuaternions) {
  const Quat q = EulerToQuat({30, 45, 60});
  EXPECT_TRUE(Near(QuatToEuler(q * 3.0f), Vec3(30, 45, 60), 1e-3f));
  // A zero quaternion has no rotation to read and gives zero angles, not NaN.
  EXPECT_EQ(QuatToEuler(Quat(0, 0, 0, 0)), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace tb
