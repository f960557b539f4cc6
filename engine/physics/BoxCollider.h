// An oriented box collider: `size` in the object's local space, scaled and
// turned with the transform.
#pragma once

#include "engine/physics/Collider.h"

namespace tb {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};

  WorldShape worldShape() const override;

  static void Describe(Fields<BoxCollider>& f) { f.Inherit<Collider>().Add("size", &BoxCollider::size); }
};

}  // namespace tb
