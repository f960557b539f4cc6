/*
 * Tests building, applying and inverting transform matrices, and the clip-space results of both
 * projections. Expected points come from separate arithmetic, not from another matrix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(MatrixTest, TrsScalesThenRotatesThenMoves) {
  const Quat rot = EulerToQuat({0, 90, 0});
  const Mat4 m = TRS({10, 0, 0}, rot, {2, 3, 4});
  const Vec3 p(1, 1, 1);
  // Scaling gives (2, 3, 4), the quarter turn about Y makes it (4, 3, -2), and moving gives (14,
  // 3, -2).
  const Vec3 manual = Vec3(10, 0, 0) + rot * (p * Vec3(2, 3, 4));
  EXPECT_TRUE(Near(MultiplyPoint3x4(m, p), manual, 1e-5f));
  EXPECT_TRUE(Near(MultiplyPoint(m, p), manual, 1e-5f));
  // A vector takes rotation and scale but no translation.
  EXPECT_TRUE(Near(MultiplyVector(m, p), rot * (p * Vec3(2, 3, 4)), 1e-5f));
  EXPECT_TRUE(Near(MultiplyPoint3x4(Inverse(m), manual), p, 1e-5f));
  EXPECT_TRUE(Near(MultiplyPoint3x4(m * Inverse(m), Vec3(7, -2, 5)), Vec3(7, -2, 5), 1e-5f));
}

TEST(MatrixTest, ProjectionsLookAlongPlusZ) {
  const Mat4 p = Perspective(60, 2, 1, 100);
  EXPECT_NEAR(MultiplyPoint(p, {0, 0, 1}).z, -1, 1e-5f);
  EXPECT_NEAR(MultiplyPoint(p, {0, 0, 100}).z, 1, 1e-4f);
  // Half the 60 degree vertical view gives the half-height at depth 10; the aspect of 2 doubles it
  // for x.
  const float top = std::tan(30 * kDeg2Rad) * 10;
  EXPECT_TRUE(Near(MultiplyPoint(p, {2 * top, top, 10}), Vec3(1, 1, MultiplyPoint(p, {0, 0, 10}).z), 1e-5f));

  // The first argument is the half-height, so with aspect 2 the view spans x from -10 to 10.
  const Mat4 o = Orthographic(5, 2, 0, 10);
  EXPECT_TRUE(Near(MultiplyPoint(o, {10, 5, 0}), Vec3(1, 1, -1), 1e-5f));
  EXPECT_TRUE(Near(MultiplyPoint(o, {-10, -5, 10}), Vec3(-1, -1, 1), 1e-5f));
}

}  // namespace
}  // namespace tb
