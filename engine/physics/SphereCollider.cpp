/*
 * Places the sphere in the world: the centre and both segment ends become one point, and abs()
 * keeps a negative radius from giving a negative size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace tb {

REGISTER_COMPONENT(SphereCollider);

WorldShape SphereCollider::worldShape() const {
  const Mat4& m = transform()->localToWorldMatrix();
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.center = s.a = s.b = Vec3(m * Vec4(center, 1));
  const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  s.radius = std::abs(radius) * scale;
  return s;
}

}  // namespace tb
