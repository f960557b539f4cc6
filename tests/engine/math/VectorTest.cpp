#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(VectorTest, NormalizedTreatsTinyVectorsAsZero) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{3, 4, 0}, {0.6f, 0.8f, 0}},   {{0, 0, 0}, {0, 0, 0}},
      {{1e-5f, 0, 0}, {0, 0, 0}},  // the boundary itself is zero
      {{6e-6f, 8e-6f, 0}, {0, 0, 0}}, {{2e-5f, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(Normalized(c.in), c.out, 1e-6f));
  EXPECT_EQ(Normalized(Vec2(1e-5f, 0)), Vec2(0, 0));
  EXPECT_TRUE(Near(Normalized(Vec2(0, -2)), Vec2(0, -1), 1e-6f));
}

TEST(VectorTest, AnglesInDegrees) {
  struct Case {
    Vec3 from, to;
    float angle;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90}, {{1, 0, 0}, {-2, 0, 0}, 180}, {{1, 0, 0}, {5, 0, 0}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45}, {{0, 0, 0}, {1, 0, 0}, 0},  // degenerate: 0, not NaN
  };
  for (const Case& c : cases) EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-3f);
  // A positive turn about up takes forward to right, as positive yaw does.
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
  EXPECT_NEAR(SignedAngle(kRight, kForward, kUp), -90, 1e-4f);
  EXPECT_TRUE(Near(AngleAxis(90, kUp) * kForward, kRight, 1e-6f));
  EXPECT_NEAR(SignedAngle(Vec2(1, 0), Vec2(0, 1)), 90, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec2(0, 1), Vec2(1, 0)), -90, 1e-4f);
}

TEST(VectorTest, ProjectReflectClamp) {
  EXPECT_TRUE(Near(Project({3, 4, 5}, {0, 2, 0}), Vec3(0, 4, 0), 1e-6f));
  EXPECT_EQ(Project({3, 4, 5}, {0, 0, 0}), Vec3(0, 0, 0));
  EXPECT_TRUE(Near(ProjectOnPlane({3, 4, 5}, {0, 1, 0}), Vec3(3, 0, 5), 1e-6f));
  EXPECT_TRUE(Near(Reflect(Vec3(1, -1, 0), Vec3(0, 1, 0)), Vec3(1, 1, 0), 1e-6f));
  EXPECT_TRUE(Near(ClampMagnitude(Vec3(3, 4, 0), 2.5f), Vec3(1.5f, 2, 0), 1e-6f));
  EXPECT_EQ(ClampMagnitude(Vec3(3, 4, 0), 10), Vec3(3, 4, 0));
  EXPECT_EQ(Lerp(Vec3(0), Vec3(2, 4, 6), 2.0f), Vec3(2, 4, 6));
  EXPECT_EQ(LerpUnclamped(Vec3(0), Vec3(2, 4, 6), 0.5f), Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(Distance(Vec3(1, 1, 1), Vec3(4, 5, 1)), 5);
}

TEST(VectorTest, MoveTowardsStopsOnTarget) {
  Vec3 p(0, 0, 0);
  const Vec3 target(3, 4, 0);
  p = MoveTowards(p, target, 2);
  EXPECT_TRUE(Near(p, Vec3(1.2f, 1.6f, 0), 1e-6f));
  p = MoveTowards(p, target, 2);
  p = MoveTowards(p, target, 2);
  EXPECT_EQ(p, target);
}

TEST(VectorTest, RotateTowardsTurnsByAtMostTheStep) {
  // Length unchanged, direction turned by 0.5 rad toward the target.
  const Vec3 turned = RotateTowards({0, 0, 2}, {3, 0, 0}, 0.5f, 0);
  EXPECT_NEAR(Magnitude(turned), 2, 1e-5f);
  EXPECT_NEAR(Angle(Vec3(0, 0, 1), turned), 0.5f * kRad2Deg, 1e-3f);
  EXPECT_GT(turned.x, 0);
  // Within reach: lands on the target direction.
  EXPECT_TRUE(Near(RotateTowards({0, 0, 2}, {3, 0, 0}, 2, 0), Vec3(2, 0, 0), 1e-5f));
  // Length moves by the magnitude step.
  EXPECT_NEAR(Magnitude(RotateTowards({0, 0, 2}, {0, 0, 5}, 1, 1)), 3, 1e-5f);
  // Opposite vectors still turn, about some perpendicular axis.
  const Vec3 away = RotateTowards({0, 0, 1}, {0, 0, -1}, 0.5f, 0);
  EXPECT_NEAR(Angle(Vec3(0, 0, 1), away), 0.5f * kRad2Deg, 1e-3f);
  // A zero vector can only grow toward the target.
  EXPECT_TRUE(Near(RotateTowards({0, 0, 0}, {0, 0, 5}, 1, 2), Vec3(0, 0, 2), 1e-6f));
}

}  // namespace
}  // namespace tb
