// The kit's settings-window manager as the root holds it (built above this
// interface): the game's settings popup opens the kit's window through it.
#pragma once

#include "services/Fernloom/BaseManager.h"

class SettingManagerBase : public BaseManager {
 public:
  // Registers on the root; an override calls this first.
  void Awake() override;
  static constexpr int kExecutionOrder = -10;

  virtual void Show() {}
};
