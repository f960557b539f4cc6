// A capsule collider along a local axis (`direction` 0 = X, 1 = Y, 2 = Z;
// other values read as Y). `height` is the full length, caps included; a
// height below twice the radius gives a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace tb {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  WorldShape worldShape() const override;

  static void Describe(Fields<CapsuleCollider>& f) {
    f.Inherit<Collider>()
        .Add("radius", &CapsuleCollider::radius)
        .Add("height", &CapsuleCollider::height)
        .Add("direction", &CapsuleCollider::direction);
  }
};

}  // namespace tb
