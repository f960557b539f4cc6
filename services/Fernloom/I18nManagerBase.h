// The kit's language manager as the root holds it (built above this interface).
#pragma once

#include "services/Fernloom/BaseManager.h"

class I18nManagerBase : public BaseManager {
 public:
  // Registers on the root; an override calls this first.
  void Awake() override;
  static constexpr int kExecutionOrder = -14;
};
