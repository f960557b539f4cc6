/*
 * Builds the world-space box from the transform's matrix, whose columns carry both the axis
 * directions and the scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace tb {

REGISTER_COMPONENT(BoxCollider);

WorldShape BoxCollider::worldShape() const {
  const Mat4& m = transform()->localToWorldMatrix();
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = s.a = s.b = Vec3(m * Vec4(center, 1));
  for (int k = 0; k < 3; ++k) {
    const Vec3 col(m[k]);
    const float len = glm::length(col);
    // A column of almost no length has no direction, so the shape's initial axis stays.
    if (len > 1e-9f) s.axis[k] = col / len;
    s.half[k] = std::abs(size[k]) * len * 0.5f;
  }
  return s;
}

}  // namespace tb
