// The hub's animation-curve registry. It holds no curves; it only takes its
// place in the start order.
#pragma once

#include "engine/core/Component.h"
#include "foundation/IGameManager.h"

class AnimationCurveManager : public tb::Component, public IGameManager {
 public:
  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  bool IsInitialized() const { return _bInitialized; }

 private:
  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
};
