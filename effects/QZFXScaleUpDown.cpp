/*
 * Pulses the transform between two scales with a tween that replaces any running one.
 */
#include "effects/QZFXScaleUpDown.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZFXScaleUpDown);

void QZFXScaleUpDown::_MyAwake() { _originalScale = transform()->localScale(); }

void QZFXScaleUpDown::_MyOnDestroy() { tb::Kill(transform()); }

float QZFXScaleUpDown::StartFX() {
  // The flag picks the scale saved on waking, not the live one, so a restart in mid-pulse does not
  // drift.
  _scaleFrom = _useCurrentScaleAsStart ? _originalScale : _scaleDown;
  _scaleTo = _scaleUp;
  tb::Transform* t = transform();
  tb::Kill(t);
  tb::DOScale(t, _scaleTo, _duration).From(_scaleFrom).SetEase(tb::Ease::InOutSine).SetLoops(2, tb::LoopType::Yoyo);
  return 2.0f * _duration;
}

void QZFXScaleUpDown::StopFX() { tb::Kill(transform()); }

// Call StopFX first; a running tween would write over this scale.
void QZFXScaleUpDown::ResetToOriginal() { transform()->set_localScale(_originalScale); }
