/*
 * Shows earned money and eases a time display toward a target. SetProgressTargetTime sets the
 * target and raises _flagMoveSlider; Update then moves _currentRenderingTimeValue, which drives
 * the slider fill, the indicator and the time label, until it is close enough. Cleanup resets the
 * display for the next user. The pivot scale and indicator position recorded by Awake serve ShowUI
 * and that reset.
 */
#include "ui/QZPfUIShowOfflineEarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"
#include "foundation/UmbGlobal.h"
#include "ui/UIHelpers.h"

REGISTER_COMPONENT(QZPfUIShowOfflineEarning);

void QZPfUIShowOfflineEarning::Describe(tb::Fields<QZPfUIShowOfflineEarning>& f) {
  using T = QZPfUIShowOfflineEarning;
  f.Add("_pivot", &T::_pivot)
      .Add("_textMoney", &T::_textMoney)
      .Add("_textMaxTime", &T::_textMaxTime)
      .Add("_indicatorRangeFrom", &T::_indicatorRangeFrom)
      .Add("_indicatorRangeTo", &T::_indicatorRangeTo)
      .Add("_indicator", &T::_indicator)
      .Add("_indicatorCurrentTime", &T::_indicatorCurrentTime)
      .Add("_imageSlider", &T::_imageSlider)
      .Add("_btnClaim", &T::_btnClaim)
      .Add("_btnExit", &T::_btnExit);
}

void QZPfUIShowOfflineEarning::Awake() {
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  _pivotOriginalScale = pivot->localScale();
  // Taken before the parts are checked, so Cleanup can put the indicator back even if wiring stops
  // below.
  if (tb::Transform* indicator = _indicator.Get()) _indicatorOriginalPosition = indicator->localPosition();
  if (!_textMoney.Get() || !_textMaxTime.Get() || !_indicatorRangeFrom.Get() || !_indicatorRangeTo.Get() ||
      !_indicator.Get() || !_indicatorCurrentTime.Get() || !_imageSlider.Get() || !_btnClaim.Get() || !_btnExit.Get())
    return;
  _btnClaim->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonCollect(); }));
  _btnExit->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonExit(); }));
  _wired = true;
}

void QZPfUIShowOfflineEarning::OnDestroy() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}

void QZPfUIShowOfflineEarning::set_Money(float value) {
  QZPfUIShowOfflineEarningBase::set_Money(value);
  if (tb::RichText* t = _textMoney.Get()) t->set_text(UmbGlobal::MoneyToString(value));
}

void QZPfUIShowOfflineEarning::SetProgressTargetTime(float targetTime, float maxTime) {
  _targetTimeValue = targetTime;
  // Keeps the divisor positive: a maximum of 0 becomes 0.01, and a target of 5 then simply fills
  // the bar.
  _maxTimeValue = maxTime <= 0.0f ? 0.01f : maxTime;
  _UpdateUIMaxTime();
  _flagMoveSlider = true;
}

void QZPfUIShowOfflineEarning::ShowUI(bool bShow, bool withEffect) {
  gameui::ShowPivot(_pivot.Get(), bShow, withEffect, _pivotOriginalScale);
}

void QZPfUIShowOfflineEarning::Cleanup() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
  if (tb::Image* slider = _imageSlider.Get()) slider->set_fillAmount(0.0f);
  _targetTimeValue = 0.0f;
  // The easing starts from this value, so the next showing runs up from zero.
  _currentRenderingTimeValue = 0.0f;
  _maxTimeValue = Define::MaximumTimeForOfflineIncome;
  // The last user's maximum and indicator would otherwise show through.
  _UpdateUIMaxTime();
  if (tb::Transform* indicator = _indicator.Get()) indicator->set_localPosition(_indicatorOriginalPosition);
  if (tb::RichText* label = _indicatorCurrentTime.Get()) label->set_text(gameui::TimeSpanText(0.0f));
}

void QZPfUIShowOfflineEarning::Update() {
  if (_flagMoveSlider) _UpdateForSlider(tb::Time::deltaTime());
}

void QZPfUIShowOfflineEarning::_UpdateUIMaxTime() {
  // Times are held in seconds: 7200 shows as 120 minutes.
  if (tb::RichText* t = _textMaxTime.Get()) t->set_text(tb::Format("Max {0} min", _maxTimeValue / 60.0f));
}

void QZPfUIShowOfflineEarning::_UpdateForSlider(float dt) {
  // Held between 0 and 1 so that one step cannot pass the target, however long the frame.
  const float k = std::clamp(MyHelper::DampenFactor(2.0f, dt), 0.0f, 1.0f);
  _currentRenderingTimeValue += (_targetTimeValue - _currentRenderingTimeValue) * k;
  // The limit applies to the fill, not to the time. With a target of 9000 and a maximum of 7200
  // the bar stops at 1 while the label counts on toward 9000.
  const float fill = std::clamp(_currentRenderingTimeValue / _maxTimeValue, 0.0f, 1.0f);
  if (tb::Image* slider = _imageSlider.Get()) slider->set_fillAmount(fill);
  _UpdateIndicator(fill, _currentRenderingTimeValue);
  // An eased value closes in without quite arriving, so within 0.1 s the fill is set from the
  // target and the updates stop.
  if (std::fabs(_currentRenderingTimeValue - _targetTimeValue) <= 0.1f) {
    if (tb::Image* slider = _imageSlider.Get())
      slider->set_fillAmount(std::clamp(_targetTimeValue / _maxTimeValue, 0.0f, 1.0f));
    _flagMoveSlider = false;
  }
}

void QZPfUIShowOfflineEarning::_UpdateIndicator(float factor, float time) {
  tb::Transform* from = _indicatorRangeFrom.Get();
  tb::Transform* to = _indicatorRangeTo.Get();
  tb::Transform* indicator = _indicator.Get();
  if (from && to && indicator) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    indicator->set_position(from->position() + t * (to->position() - from->position()));
  }
  if (tb::RichText* label = _indicatorCurrentTime.Get()) label->set_text(gameui::TimeSpanText(time));
}

bool QZPfUIShowOfflineEarning::GetClaimScreenPosition(tb::Vec3& position) const {
  const tb::Button* claim = _btnClaim.Get();
  // Goes beyond a null test and also refuses a button that cannot be pressed now; position is then
  // left as it was.
  if (!claim || !claim->IsInteractable()) return false;
  position = claim->transform()->position();
  return true;
}
