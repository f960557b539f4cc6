/*
 * Drives a needle's rotation, acting only when the state would change, so a second start leaves a
 * turning needle alone; without a needle it reports that nothing plays.
 */
#include "effects/QZPfUIEffectDoubleIncome.h"

REGISTER_COMPONENT(QZPfUIEffectDoubleIncome);

void QZPfUIEffectDoubleIncome::StartEffect() {
  _HideForCapture();
  ObstacleRotationByOffset* needle = _rotatorNeedle.Get();
  if (needle && !needle->IsPlaying()) needle->StartRotation();
}

bool QZPfUIEffectDoubleIncome::IsEffectPlaying() const {
  const ObstacleRotationByOffset* needle = _rotatorNeedle.Get();
  return needle && needle->IsPlaying();
}

void QZPfUIEffectDoubleIncome::StopEffect() {
  ObstacleRotationByOffset* needle = _rotatorNeedle.Get();
  if (needle && needle->IsPlaying()) needle->StopRotation();
}
