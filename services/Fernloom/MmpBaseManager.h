// One attribution provider under the kit's attribution manager; the base
// does nothing.
#pragma once

#include <string>

#include "services/Fernloom/BaseManager.h"

class MmpBaseManager : public BaseManager {
 public:
  virtual void Init() {}
  virtual void SendEvent(const std::string& /*eventName*/) {}
  virtual void SetConsent(bool /*consent*/) {}
};
