/*
 * Runs a timed offer window whose visible part is the pivot object, while this component itself
 * keeps updating. Showing it starts a countdown, and the window closes by OK, by cancel or when
 * the time runs out. Derived classes hook in through the _My, _On and _UpdateProgress calls.
 */
#include "services/QZPfUIRewardADBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUIRewardADBase);

namespace {

// A world point's window sits this far above it, in canvas units.
constexpr float kAboveWorldPoint = 160.0f;

}  // namespace

void QZPfUIRewardADBase::Awake() {
  // Without a pivot or with a reward type left at None, the pivot is not hidden here and _MyAwake
  // is not called.
  if (!_pivot || _rewardMainType == QZRewardMainType::None || _rewardSubType == QZRewardSubType::None) return;
  _pivot->object()->SetActive(false);
  _MyAwake();
}

void QZPfUIRewardADBase::OnEnable() {
  if (IsVisible()) {
    // Shown when it was switched off: the countdown goes on where it stood.
    if (!_started) _remainedTime = Duration;
    _started = true;
  } else {
    _started = false;
    _remainedTime = Duration;
  }
  _MyOnEanble();
}

void QZPfUIRewardADBase::ShowADWindow(bool bShow) {
  // Showing a window that is already visible does nothing, so its countdown is not restarted.
  if (!_pivot || IsVisible() == bShow) return;
  if (bShow) {
    _started = true;
    _remainedTime = Duration;
    _pivot->object()->SetActive(true);
    _OnShowing();
  } else {
    _pivot->object()->SetActive(false);
  }
}

bool QZPfUIRewardADBase::IsVisible() const { return _pivot && _pivot->object()->activeSelf(); }

void QZPfUIRewardADBase::_PlacePivot(const tb::Vec3& point) {
  if (_pivot) _pivot->set_localPosition({point.x, point.y, 0.0f});
}

void QZPfUIRewardADBase::_ShowContentPart(tb::SceneObject* autoClick, tb::SceneObject* other) const {
  if (autoClick) autoClick->SetActive(false);
  if (other) other->SetActive(false);
  if (autoClick && RewardMainType() == QZRewardMainType::BoosterAutoClick) autoClick->SetActive(true);
}

void QZPfUIRewardADBase::SetPositionInWorld(const tb::Vec3& point) {
  tb::Vec3 canvas = MyHelper::WorldToCanvasPoint(point, _pivot.Get());
  canvas.y += kAboveWorldPoint;
  _PlacePivot(canvas);
}

void QZPfUIRewardADBase::SetPositionInScreen(const tb::Vec3& point) {
  _PlacePivot(MyHelper::ScreenToCanvasPoint(point, _pivot.Get()));
}

void QZPfUIRewardADBase::SetPositionInCanvas(const tb::Vec3& point) { _PlacePivot(point); }

void QZPfUIRewardADBase::_OnButtonOK() {
  // With no handler set, OK is ignored: the window stays open and the countdown goes on.
  if (!OnButtonOK) return;
  ShowADWindow(false);
  _started = false;
  // Called after the window is hidden and stopped, so a handler that shows it again is not undone
  // by those two steps.
  OnButtonOK(RewardMainType(), RewardSubType(), RewardValue());
  _OnClosing(true);
}

void QZPfUIRewardADBase::_OnButtonCancel() {
  ShowADWindow(false);
  _started = false;
  OnButtonCancel();
  _OnClosing(false);
}

void QZPfUIRewardADBase::_CleanupBase() {
  OnButtonOK = {};
  OnButtonCancel = {};
  _remainedTime = 0.0f;
  _started = false;
}

void QZPfUIRewardADBase::Update() {
  if (_started) {
    _remainedTime -= tb::Time::deltaTime();
    // With Duration 10 and 7.5 left the progress is 0.25. The clamp covers the last frame, when
    // the remaining time drops below zero; the check avoids dividing by zero.
    if (Duration > 0.0f) _UpdateProgress(std::clamp((Duration - _remainedTime) / Duration, 0.0f, 1.0f));
    if (_remainedTime <= 0.0f) {
      ShowADWindow(false);
      _OnClosing(false);
      // Running out of time calls neither button handler and then clears both, so they must be set
      // again before the next showing.
      _CleanupBase();
    }
  }
  _MyUpdate();
}
