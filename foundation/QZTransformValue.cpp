/*
 * Copies a transform's pose into the three fields and back. The space is not stored, so both calls
 * need the same bWorldSpace.
 */
#include "foundation/QZTransformValue.h"

#include "engine/core/Transform.h"

void QZTransformValue::GetValueFrom(const tb::Transform* t, bool bWorldSpace) {
  if (!t) return;
  OriginalPosition = bWorldSpace ? t->position() : t->localPosition();
  OriginalRotation = bWorldSpace ? t->rotation() : t->localRotation();
  OriginalScale = t->localScale();
}

void QZTransformValue::SetValueTo(tb::Transform* t, bool bWorldSpace) const {
  if (!t) return;
  if (bWorldSpace) {
    t->SetPositionAndRotation(OriginalPosition, OriginalRotation);
  } else {
    t->set_localPosition(OriginalPosition);
    t->set_localRotation(OriginalRotation);
  }
  // Scale is local in both modes, unlike position and rotation.
  t->set_localScale(OriginalScale);
}
