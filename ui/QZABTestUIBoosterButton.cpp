/*
 * Copies this object's position to the booster root once, in Start, so later moves are not
 * followed.
 */
#include "ui/QZABTestUIBoosterButton.h"

#include "foundation/GameState.h"

REGISTER_COMPONENT(QZABTestUIBoosterButton);

void QZABTestUIBoosterButton::Start() {
  if (GameState::ABTestImprovedUI && _rootBoosterButtons) _rootBoosterButtons->set_position(transform()->position());
}
