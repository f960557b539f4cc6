/*
 * Reads the switch once, in Awake, and sets both variants from it, or neither if one is missing.
 */
#include "ui/QZABTestEnvironment.h"

#include "foundation/GameState.h"

REGISTER_COMPONENT(QZABTestEnvironment);

void QZABTestEnvironment::Awake() {
  if (!_objControlVersion || !_objImprovedUIVersion) return;
  _objImprovedUIVersion->SetActive(GameState::ABTestImprovedUI);
  _objControlVersion->SetActive(!GameState::ABTestImprovedUI);
}
