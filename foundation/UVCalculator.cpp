/*
 * Splits the vertices into triangles, picks a facing from each cross product and uses the two
 * coordinates across that axis, divided by scale, as UVs. The scale must not be zero.
 */
#include "foundation/UVCalculator.h"

#include <limits>

#include "engine/math/Vector.h"

UVCalculator::Facing UVCalculator::FacingDirection(const tb::Vec3& v) {
  Facing ret = Facing::Up;
  float maxDot = -std::numeric_limits<float>::infinity();
  if (!FacesThisWay(v, tb::kRight, Facing::Right, maxDot, ret)) FacesThisWay(v, tb::kLeft, Facing::Right, maxDot, ret);
  if (!FacesThisWay(v, tb::kForward, Facing::Forward, maxDot, ret))
    FacesThisWay(v, tb::kBack, Facing::Forward, maxDot, ret);
  // Traced for (0, -1, 0): Right takes 0, Forward and back only tie, up gives -1, and down wins
  // with 1, so the answer is Up.
  if (!FacesThisWay(v, tb::kUp, Facing::Up, maxDot, ret)) FacesThisWay(v, tb::kDown, Facing::Up, maxDot, ret);
  return ret;
}

bool UVCalculator::FacesThisWay(const tb::Vec3& v, const tb::Vec3& dir, Facing p, float& maxDot, Facing& ret) {
  const float t = tb::Dot(v, dir);
  // Strict, so ties keep the earlier facing: a triangle without area has a zero cross product and
  // stays Right. The negated form also refuses NaN.
  if (!(t > maxDot)) return false;
  ret = p;
  maxDot = t;
  return true;
}

std::vector<tb::Vec2> UVCalculator::_CalculateUVs(std::span<const tb::Vec3> v, float scale, tb::Vec2 rest) {
  std::vector<tb::Vec2> uvs(v.size(), rest);
  // Adding to i avoids the unsigned wrap of size() - 2 on short lists. With 7 vertices the last
  // one keeps `rest`.
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const tb::Vec3& a = v[i];
    const Facing facing = FacingDirection(tb::Cross(v[i + 1] - a, v[i + 2] - a));
    for (std::size_t k = i; k < i + 3; ++k) {
      const tb::Vec3& p = v[k];
      switch (facing) {
        case Facing::Forward:
          uvs[k] = ScaledUV(p.x, p.y, scale);
          break;
        case Facing::Up:
          uvs[k] = ScaledUV(p.x, p.z, scale);
          break;
        case Facing::Right:
          uvs[k] = ScaledUV(p.y, p.z, scale);
          break;
      }
    }
  }
  return uvs;
}
