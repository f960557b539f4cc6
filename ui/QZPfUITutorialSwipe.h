// The pooled swipe hint (kind 30003, the rotate-block hint): start and stop
// only; its look and motion are its template's.
#pragma once

#include "engine/core/Callback.h"
#include "managers/IObjectPool.h"
#include "ui/TutorialBase.h"

class QZPfUITutorialSwipe : public TutorialBase, public IObjectPool {
 public:
  void StartTutorial() override;
  void StopTutorial() override;
  void SetOnTutorialStop(tb::Callback<> onStop) { _onStop = std::move(onStop); }

  void ObjectPopuped() override {}
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

 private:
  tb::Callback<> _onStop;
};
