/*
 * Adds up speed-scaled frame time while started and raises the money callback at each interval.
 */
#include "blocks/QZPfBlockBuilderMoneyEvent.h"

#include "blocks/BlockTiming.h"
#include "engine/core/Time.h"
#include "foundation/UmbNumberBalancing.h"

REGISTER_COMPONENT(QZPfBlockBuilderMoneyEvent);

void QZPfBlockBuilderMoneyEvent::Update() {
  _Advance(UmbNumberBalancing::GetCurrentGlobalSpeed(), tb::Time::deltaTime());
}

void QZPfBlockBuilderMoneyEvent::_Advance(float speed, float dt) {
  if (!_flagStarted) return;
  _elapsed += speed * dt;
  if (!BlockTiming::Reached(_elapsed, kTickInterval)) return;
  // Subtracted before the callback, so 3.2 leaves 0.2, and a handler that stops the ticker still
  // ends with zero elapsed.
  _elapsed -= kTickInterval;
  OnFireMoneyEvent();
}
