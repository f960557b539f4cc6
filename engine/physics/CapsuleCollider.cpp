/*
 * Turns the capsule's settings into a world-space core segment and radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace tb {

REGISTER_COMPONENT(CapsuleCollider);

WorldShape CapsuleCollider::worldShape() const {
  const Mat4& m = transform()->localToWorldMatrix();
  const int d = direction >= 0 && direction <= 2 ? direction : 1;
  const Vec3 col(m[d]);
  const float along = glm::length(col);
  // The larger of the two cross scales counts, since the capsule's section stays round.
  const float across = std::max(glm::length(Vec3(m[(d + 1) % 3])), glm::length(Vec3(m[(d + 2) % 3])));
  WorldShape s;
  s.kind = WorldShape::Kind::Capsule;
  s.center = Vec3(m * Vec4(center, 1));
  s.radius = std::abs(radius) * across;
  // Takes the caps off the length: height 2 and radius 0.5, unscaled, leave 0.5 each way.
  const float half_core = std::max(0.0f, std::abs(height) * along * 0.5f - s.radius);
  const Vec3 axis = along > 1e-9f ? col / along : Vec3(0, 1, 0);
  s.a = s.center - axis * half_core;
  s.b = s.center + axis * half_core;
  return s;
}

}  // namespace tb
