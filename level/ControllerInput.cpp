/*
 * Records the primary pointer's state and positions during the Playing state; in other states
 * pointer frames are ignored and the last values stay.
 */
#include "level/ControllerInput.h"

#include "foundation/GameState.h"
#include "level/ControllerMap.h"

REGISTER_COMPONENT(ControllerInput);
REGISTER_COMPONENT(ControllerMap);

void ControllerInput::_UpdateFrame(const PointerFrame& pointer) {
  if (GameState::gameState != GameState::State::Playing) return;
  if (pointer.down) {
    touchDowned = true;
    _touchDownPosition = _last = pointer.position;
  } else if (pointer.held) {
    _last = pointer.position;
  } else if (pointer.up) {
    touchDowned = false;
  }
}
