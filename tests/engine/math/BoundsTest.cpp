/*
 * Tests axis-aligned boxes: how corners follow from centre and size, how a box grows, and how
 * containment and overlap treat the boundary. The growth steps share one box, so each expected
 * corner builds on the step before.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(BoundsTest, CornersAndGrowth) {
  // Built from centre and full size; the extents are half the size, so the corners are centre
  // minus and plus (1, 2, 3).
  Bounds b({1, 2, 3}, {2, 4, 6});
  EXPECT_EQ(b.extents, Vec3(1, 2, 3));
  EXPECT_EQ(b.min(), Vec3(0, 0, 0));
  EXPECT_EQ(b.max(), Vec3(2, 4, 6));
  EXPECT_EQ(b.size(), Vec3(2, 4, 6));

  // Growing never shrinks a side: x reaches down to -2 and z up to 8, while y = 1 is already
  // inside.
  b.Encapsulate(Vec3(-2, 1, 8));
  EXPECT_EQ(b.min(), Vec3(-2, 0, 0));
  EXPECT_EQ(b.max(), Vec3(2, 4, 8));

  b.Encapsulate(Bounds::FromMinMax({0, -1, 0}, {5, 1, 1}));
  EXPECT_EQ(b.min(), Vec3(-2, -1, 0));
  EXPECT_EQ(b.max(), Vec3(5, 4, 8));

  b.Expand(2);  // the size grows by 2, each face moves by 1
  EXPECT_EQ(b.min(), Vec3(-3, -2, -1));
  // A vector grows each axis by its own amount: the top z goes from 9 to 11, half of 4.
  b.Expand(Vec3(0, 0, 4));
  EXPECT_EQ(b.max(), Vec3(6, 5, 11));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeFaces) {
  const Bounds box = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
  struct Point {
    Vec3 p;
    bool inside;
  };
  for (const Point& c : {Point{{0.5f, 0.5f, 0.5f}, true}, Point{{1, 1, 1}, true}, Point{{0, 0.5f, 1}, true},
                         Point{{1.01f, 0.5f, 0.5f}, false}, Point{{0.5f, -0.01f, 0.5f}, false}}) {
    EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y << ", " << c.p.z;
  }
  struct Pair {
    Bounds other;
    bool hit;
  };
  for (const Pair& c : {Pair{Bounds::FromMinMax({0.5f, 0.5f, 0.5f}, {2, 2, 2}), true},
                        Pair{Bounds::FromMinMax({1, 0, 0}, {2, 1, 1}), true},  // touching face
                        Pair{Bounds::FromMinMax({0.2f, 0.2f, 0.2f}, {0.3f, 0.3f, 0.3f}), true},
                        Pair{Bounds::FromMinMax({1.1f, 0, 0}, {2, 1, 1}), false},
                        Pair{Bounds::FromMinMax({0, 0, 2}, {1, 1, 3}), false}}) {
    EXPECT_EQ(box.Intersects(c.other), c.hit);
    // Overlap must not depend on which box asks.
    EXPECT_EQ(c.other.Intersects(box), c.hit);
  }
}

}  // namespace
}  // namespace tb
