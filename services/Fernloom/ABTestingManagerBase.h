// What the kit asks of its A/B manager (built above this interface): the
// player's sample, "" when none is drawn.
#pragma once

#include <string>

#include "services/Fernloom/BaseManager.h"

class ABTestingManagerBase : public BaseManager {
 public:
  // Registers on the root; an override calls this first.
  void Awake() override;
  static constexpr int kExecutionOrder = -15;

  virtual std::string GetPlayerSample() { return {}; }
};
