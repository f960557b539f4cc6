// A sphere collider; its radius grows with the largest axis of the object's
// world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace tb {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  WorldShape worldShape() const override;

  static void Describe(Fields<SphereCollider>& f) { f.Inherit<Collider>().Add("radius", &SphereCollider::radius); }
};

}  // namespace tb
