// What the build task needs of the pooled tap hint, which the interface
// implements (QZPfUITutorialTap): starting it, and the action raised when it
// stops by itself (a touch or its time-out). Back in the pool the opener's
// action is dropped.
#pragma once

#include "engine/core/Callback.h"
#include "level/TutorialOverlayBase.h"
#include "managers/IObjectPool.h"

class QZPfUITutorialTapBase : public TutorialOverlayBase, public IObjectPool {
 public:
  tb::Callback<> onStop;

  // The hint stopped: the opener's action runs from a copy, since it may
  // send the hint back to its pool (which drops the action) while it runs.
  void _Stop() {
    tb::Callback<> stop = onStop;
    stop();
  }

  void ObjectReturned() override { onStop = {}; }
};
