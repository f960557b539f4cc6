// The kit's app-events manager as the root holds it (built above this interface).
#pragma once

#include "services/Fernloom/BaseManager.h"

class FBManagerBase : public BaseManager {
 public:
  // Registers on the root; an override calls this first.
  void Awake() override;
  static constexpr int kExecutionOrder = -15;
};
