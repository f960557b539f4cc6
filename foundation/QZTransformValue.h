// A snapshot of a transform's position, rotation (world or local, as the
// caller chooses) and local scale that can be written back. Held by value by
// the block part's bone pose and the enemy post event.
#pragma once

#include "engine/core/Fields.h"
#include "engine/math/VectorTypes.h"

namespace tb {
class Transform;
}

struct QZTransformValue {
  tb::Vec3 OriginalPosition{0.0f};
  tb::Quat OriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  tb::Vec3 OriginalScale{1.0f};

  // Null is ignored.
  void GetValueFrom(const tb::Transform* t, bool bWorldSpace);
  void SetValueTo(tb::Transform* t, bool bWorldSpace) const;

  static void Describe(tb::Fields<QZTransformValue>& f) {
    f.Add("OriginalPosition", &QZTransformValue::OriginalPosition)
        .Add("OriginalRotation", &QZTransformValue::OriginalRotation)
        .Add("OriginalScale", &QZTransformValue::OriginalScale);
  }
};
