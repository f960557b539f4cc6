/*
 * Adds up scaled frame time and lets a matching clip event through to the stored callback.
 */
#include "effects/QZAnimationEventReceiver.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZAnimationEventReceiver);

void QZAnimationEventReceiver::Update() { _elapsed += tb::Time::deltaTime(); }

void QZAnimationEventReceiver::FireAnimationEvent() {
  if (_elapsed <= 0.1f) return;
  // Reset before the callback runs, so an event raised from inside it is dropped.
  _elapsed = 0.0f;
  if (OnFireAnimationEvent) OnFireAnimationEvent();
}

void QZAnimationEventReceiver::OnAnimationEvent(std::string_view name, const tb::AnimationEventArg& /*arg*/) {
  if (name == "FireAnimationEvent") FireAnimationEvent();
}
