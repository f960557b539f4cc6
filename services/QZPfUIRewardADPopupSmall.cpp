/*
 * Moves the small popup by easing: SetPositionInWorld only records a target, and _MyUpdate carries
 * the pivot part of the way on each call.
 */
#include "services/QZPfUIRewardADPopupSmall.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUIRewardADPopupSmall);

void QZPfUIRewardADPopupSmall::SetPositionInWorld(const tb::Vec3& point) {
  _posTarget = MyHelper::WorldToCanvasPoint(point, _pivot.Get());
  _posTarget.y += 160.0f;
  _posTarget.z = 0.0f;
  _flagPosTarget = true;
}

void QZPfUIRewardADPopupSmall::_MyUpdate() {
  if (!_flagPosTarget || !_pivot) return;
  const tb::Vec3 from = _pivot->localPosition();
  // Capped at 1 so that a long frame cannot carry the pivot past its target.
  const float share = std::clamp(MyHelper::DampenFactor(kDampening, tb::Time::deltaTime()), 0.0f, 1.0f);
  tb::Vec3 next = from + (_posTarget - from) * share;
  // Steps by share only approach the target, so the last 0.01 is jumped and the glide ends.
  if (glm::distance(next, _posTarget) < kSnapDistance) {
    next = _posTarget;
    _flagPosTarget = false;
  }
  _pivot->set_localPosition(next);
}

void QZPfUIRewardADPopupSmall::_OnShowing() { _ShowContentPart(_objRootAutoClick.Get(), _objRootSpeedUp.Get()); }

void QZPfUIRewardADPopupSmall::_UpdateProgress(float progress) {
  if (_sliderImage) _sliderImage->set_fillAmount(1.0f - progress);
}
