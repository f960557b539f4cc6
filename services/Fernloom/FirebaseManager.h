// Switches the app analytics SDK's collection on at the kit's start, once
// the SDK has checked its dependencies (whatever the outcome).
#pragma once

#include "services/Fernloom/BaseManager.h"

class FirebaseManager : public BaseManager {
 public:
  static constexpr int kExecutionOrder = -15;
  void Start() override;
};
