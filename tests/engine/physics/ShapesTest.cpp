/*
 * Hand-built world shapes go straight into Overlap and RayShape, with no scene or engine around
 * them. Small builders fill in the shape fields, and tables of cases then compare the returned
 * contact or ray hit with values worked out by hand. Outputs are compared only where a touch or
 * hit is expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/physics/Shapes.h"

namespace tb {
namespace {

// A sphere keeps its kind at the default and has its segment ends a and b on its centre.
WorldShape Sphere(const Vec3& c, float r) {
  WorldShape s;
  s.center = s.a = s.b = c;
  s.radius = r;
  return s;
}

WorldShape Capsule(const Vec3& a, const Vec3& b, float r) {
  WorldShape s;
  s.kind = WorldShape::Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = r;
  return s;
}

// Takes half extents, so a floor with half.y 0.5 centred at y -0.5 has its top at y 0. Each axis
// is a unit vector turned by q.
WorldShape Box(const Vec3& c, const Vec3& half, const Quat& q = QuatIdentity()) {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = s.a = s.b = c;
  s.half = half;
  for (int k = 0; k < 3; ++k) {
    Vec3 e(0.0f);
    e[k] = 1;
    s.axis[k] = q * e;
  }
  return s;
}

TEST(ShapesTest, OverlapGivesNormalFromSecondToFirstAndDepth) {
  const WorldShape floor = Box(Vec3(0, -0.5f, 0), Vec3(5, 0.5f, 5));
  const Quat turned = AngleAxis(45, Vec3(0, 1, 0));
  struct Case {
    const char* name;
    WorldShape first, second;
    bool touch;
    Vec3 normal;
    float depth;
  } cases[] = {
      {"spheres", Sphere(Vec3(1.5f, 0, 0), 1), Sphere(Vec3(0.0f), 1), true, {1, 0, 0}, 0.5f},
      {"spheres apart", Sphere(Vec3(3, 0, 0), 1), Sphere(Vec3(0.0f), 1), false, {}, 0},
      {"within slop", Sphere(Vec3(2.0005f, 0, 0), 1), Sphere(Vec3(0.0f), 1), true, {1, 0, 0}, -0.0005f},
      {"sphere on floor", Sphere(Vec3(0, 0.4f, 0), 0.5f), floor, true, {0, 1, 0}, 0.1f},
      {"floor under sphere", floor, Sphere(Vec3(0, 0.4f, 0), 0.5f), true, {0, -1, 0}, 0.1f},
      {"sphere sunk in floor", Sphere(Vec3(0, -0.2f, 0), 0.5f), floor, true, {0, 1, 0}, 0.7f},
      {"capsule lying on floor", Capsule(Vec3(-1, 0.3f, 0), Vec3(1, 0.3f, 0), 0.5f), floor, true, {0, 1, 0}, 0.2f},
      {"capsule standing on floor", Capsule(Vec3(0, 0.4f, 0), Vec3(0, 2, 0), 0.5f), floor, true, {0, 1, 0}, 0.1f},
      {"capsule just above floor", Capsule(Vec3(0, 0.6f, 0), Vec3(0, 2, 0), 0.5f), floor, false, {}, 0},
      {"capsule next to capsule",
       Capsule(Vec3(0.8f, 0, 0), Vec3(0.8f, 2, 0), 0.5f),
       Capsule(Vec3(0, 1, 0), Vec3(0, 3, 0), 0.5f),
       true,
       {1, 0, 0},
       0.2f},
      {"turned box on floor", Box(Vec3(0, 0.45f, 0), Vec3(0.5f), turned), floor, true, {0, 1, 0}, 0.05f},
      {"boxes side by side", Box(Vec3(0.9f, 0, 0), Vec3(0.5f)), Box(Vec3(0.0f), Vec3(0.5f)), true, {1, 0, 0}, 0.1f},
      {"boxes diagonal apart", Box(Vec3(1.2f, 0, 1.2f), Vec3(0.5f), turned), Box(Vec3(0.0f), Vec3(0.5f)), false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Contact contact;
    const bool touch = Overlap(c.first, c.second, 0.001f, contact);
    ASSERT_EQ(touch, c.touch);
    if (!touch) continue;
    EXPECT_NEAR(glm::length(contact.normal - c.normal), 0, 1e-4f);
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
  }
}

// Boxes turned alike have parallel edges: their edge axes carry no
// separation, and rounding in the turned axes must not make one the contact.
TEST(ShapesTest, AlignedBoxesTouchThroughAFace) {
  for (int degrees = 0; degrees < 360; degrees += 3) {
    SCOPED_TRACE(degrees);
    const Quat q = AngleAxis(static_cast<float>(degrees) + 0.7f, glm::normalize(Vec3(0.1f, 1, 0.2f)));
    const Vec3 centre(2.6f, 2.5f, -1.6f);
    Contact contact;
    // Both centres coincide and the slop is 0. The ways out along the box axes are 0.41, 0.28 and
    // 0.125 + 0.05 = 0.175, so z must win.
    ASSERT_TRUE(
        Overlap(Box(centre, Vec3(0.3f, 0.2f, 0.125f), q), Box(centre, Vec3(0.11f, 0.08f, 0.05f), q), 0, contact));
    ASSERT_TRUE(std::isfinite(contact.normal.x) && std::isfinite(contact.normal.y) && std::isfinite(contact.normal.z));
    EXPECT_NEAR(glm::length(contact.normal), 1, 1e-4f);
    // With equal centres neither direction along z is preferred, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(contact.normal, q * Vec3(0, 0, 1))), 1, 1e-4f);  // the thinnest way out
    EXPECT_NEAR(contact.depth, 0.175f, 1e-4f);
  }
}

TEST(ShapesTest, BoundsAndInradius) {
  // The quarter turn about z swaps the x and y half extents, while the inradius stays the smallest
  // of the three.
  const WorldShape box = Box(Vec3(1, 0, 0), Vec3(1, 0.5f, 0.25f), AngleAxis(90, Vec3(0, 0, 1)));
  EXPECT_NEAR(box.bounds().extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(box.bounds().extents.y, 1, 1e-5f);
  EXPECT_FLOAT_EQ(box.inradius(), 0.25f);
  const WorldShape cap = Capsule(Vec3(0.0f), Vec3(0, 2, 0), 0.5f);
  EXPECT_EQ(cap.bounds().min(), Vec3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(cap.bounds().max(), Vec3(0.5f, 2.5f, 0.5f));
}

TEST(ShapesTest, RayMeetsCapsuleCapsAndCylinder) {
  // The axis stands at z 5 from y 0 to 2, so the caps reach y -0.5 and 2.5. At height 2.4 the ray
  // passes 0.4 above the cap's centre and enters sqrt(0.25 - 0.16) = 0.3 before z 5, at 4.7. A ray
  // starting inside reports no hit.
  const WorldShape cap = Capsule(Vec3(0, 0, 5), Vec3(0, 2, 5), 0.5f);
  struct Case {
    const char* name;
    Vec3 origin, dir;
    float max;
    bool hit;
    float distance;
  } cases[] = {
      {"cylinder", {0, 1, 0}, {0, 0, 1}, 100, true, 4.5f},
      {"top cap", {0, 10, 5}, {0, -1, 0}, 100, true, 7.5f},
      {"bottom cap", {0, -10, 5}, {0, 1, 0}, 100, true, 9.5f},
      {"top cap from the side", {0, 2.4f, 0}, {0, 0, 1}, 100, true, 5 - std::sqrt(0.25f - 0.16f)},
      {"over the top", {0, 2.6f, 0}, {0, 0, 1}, 100, false, 0},
      {"from inside", {0, 1, 5}, {0, 0, 1}, 100, false, 0},
      {"too short", {0, 1, 0}, {0, 0, 1}, 4.4f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float d = 0;
    Vec3 n;
    ASSERT_EQ(RayShape(cap, c.origin, c.dir, c.max, d, n), c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(d, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    EXPECT_LT(glm::dot(n, c.dir), 0) << "the normal faces the ray";
  }
}

}  // namespace
}  // namespace tb
