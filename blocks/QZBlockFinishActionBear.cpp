/*
 * Shows the honey and reports completion at once, while the drips run on their own: each animation
 * event rearms the timer, and Update scales the honey along the curve until the drip's time is up.
 */
#include "blocks/QZBlockFinishActionBear.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Time.h"
#include "managers/IMaterialAnimation.h"

REGISTER_COMPONENT(QZBlockFinishActionBear);

void QZBlockFinishActionBear::Awake() {
  if (!_rootForAll) return;
  if (!BlockHub::BindAnimationEvent(_animReceiver.Get(), tb::Callback<>(this, [this] { _OnFireAnimationEvent(); })))
    return;
  if (!_honeyLiquid) return;
  _scaleHoneyLiquidBegin = _honeyLiquid->localScale();
  _rootForAll->object()->SetActive(false);
}

void QZBlockFinishActionBear::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                   OnComplete onComplete) {
  if (!_flagStarted) {
    _flagStarted = true;
    if (tb::Transform* root = _rootForAll.Get()) root->object()->SetActive(true);
  }
  _InvokeCompleteEvent(blockBuilder, onComplete);
}

void QZBlockFinishActionBear::_OnFireAnimationEvent() {
  // Events that arrive before the scene has started are dropped; one in the middle of a drip
  // restarts it from the beginning.
  if (!_flagStarted) return;
  _elapsed = 0.0f;
  _flagBeginHoneyLiquid = true;
}

void QZBlockFinishActionBear::Update() {
  tb::Transform* honey = _honeyLiquid.Get();
  if (!_flagStarted || !_flagBeginHoneyLiquid || !honey) return;
  // The speed scales the time added, so a change in mid-drip keeps the progress made. At speed 2
  // the 2 s drip takes 1 s.
  _elapsed += _tapSpeed * tb::Time::deltaTime();
  const float t = std::clamp(_elapsed / kDurationHoneyLiquidScale, 0.0f, 1.0f);
  // The clamp keeps a curve that overshoots from scaling the honey past either end.
  const float s = std::clamp(_honeyLiquidSizePattern.Evaluate(t), 0.0f, 1.0f);
  honey->set_localScale(_scaleHoneyLiquidBegin + s * (_scaleHoneyLiquidEnd - _scaleHoneyLiquidBegin));
  // Checked after the scale is written, so the honey rests at the curve's last value until the
  // next event.
  if (t >= 1.0f) _flagBeginHoneyLiquid = false;
}

void QZBlockFinishActionBear::SetAnimationSpeed(float speedByTap, float /*animationSpeedMultiplier*/) {
  _tapSpeed = speedByTap;
  if (const tb::Transform* scroll = _materialAnimation.Get())
    if (auto* animation = scroll->GetComponent<IMaterialAnimation>()) animation->set_SpeedMultiplier(speedByTap);
}
