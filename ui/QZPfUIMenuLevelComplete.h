// A pooled tap-to-close panel: while the pointer is held and OnButtonClose is
// set, it raises OnButtonClose and goes back to its pool.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "managers/IObjectPool.h"

class QZPfUIMenuLevelComplete : public tb::Component, public IObjectPool {
 public:
  tb::Callback<> OnButtonClose;

  void Update() override;
  void ObjectPopuped() override {}
  void ObjectReturned() override { OnButtonClose = {}; }
  bool IsObjectUsing() override { return false; }
};
