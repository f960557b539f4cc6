/*
 * Adds up scaled time until the set delay has passed, then runs one ending routine that may shrink
 * the object before destroying it.
 */
#include "effects/QZAutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZAutoDestroy);

void QZAutoDestroy::OnDestroy() { tb::Kill(transform()); }

void QZAutoDestroy::Update() {
  if (_destroying) return;
  _elapsed += tb::Time::deltaTime();
  if (_destroyAfterSecond > _elapsed) return;
  // Set before the routine starts, so later frames cannot start a second one.
  _destroying = true;
  StartRoutine(_CoroutineDestroy());
}

tb::Routine QZAutoDestroy::_CoroutineDestroy() {
  if (_useScaleDownWhenDestroy) {
    tb::DOScale(transform(), _scaleDownScale, _scaleDownDuration);
    co_await tb::WaitSeconds(_scaleDownDuration);
    tb::Kill(transform());
  }
  tb::Destroy(object());
}
