/*
 * Starts a routine that waits for the end of the frame, then reads the world scale and rewrites
 * the local one.
 */
#include "effects/QZPathCreatorScaler.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(QZPathCreatorScaler);

void QZPathCreatorScaler::Awake() {
  // A setting of zero or below becomes 0.001, so the target size is never zero or negative.
  if (_originalScaleInWorld <= 0.001f) _originalScaleInWorld = 0.001f;
}

void QZPathCreatorScaler::Start() { StartRoutine(_CoroutineApplyScale()); }

tb::Routine QZPathCreatorScaler::_CoroutineApplyScale() {
  co_await tb::EndOfFrame();
  tb::Transform* t = transform();
  const tb::Vec3 lossy = t->lossyScale();
  tb::Vec3 local = t->localScale();
  const float w = _originalScaleInWorld;
  for (int i = 0; i < 3; ++i)
    if (lossy[i] != 0.0f) local[i] = w / lossy[i];
  t->set_localScale(local);
}
