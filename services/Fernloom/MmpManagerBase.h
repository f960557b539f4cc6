// What the kit asks of its attribution managers (built above this interface):
// initialisation once the mediation SDK is up, named events, and the data the
// session report carries. The defaults stand for "no attribution".
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "services/Fernloom/BaseManager.h"
#include "services/Fernloom/TenjinData.h"

class MmpManagerBase : public BaseManager {
 public:
  // Registers on the root; an override calls this first.
  void Awake() override;
  static constexpr int kExecutionOrder = -15;

  virtual void Init() {}
  virtual bool IsInit() const { return false; }
  virtual void SendEvent(const std::string& /*name*/) {}
  // Adds an action to the event raised when the attribution managers have
  // initialised (OnMmpsInit).
  virtual void AddOnMmpsInit(tb::Callback<> /*action*/) {}
  virtual TenjinData tenjinData() const { return {}; }
};
