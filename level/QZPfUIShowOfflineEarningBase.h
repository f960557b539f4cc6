// What the showroom and the build task need of the pooled claim window
// (kind 2001), which the interface implements (QZPfUIShowOfflineEarning):
// the amount, showing it, its time bar, and the actions its Claim and Exit
// buttons raise before the window returns itself to its pool. The window
// grants nothing: the opener pays in its claim action. This base keeps the
// amount and runs the two buttons' steps; showing and the bar do nothing.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "managers/IObjectPool.h"

class QZPfUIShowOfflineEarningBase : public tb::Component, public IObjectPool {
 public:
  tb::Callback<> OnButtonClaim;
  tb::Callback<> OnButtonExit;

  float Money() const { return _money; }
  virtual void set_Money(float value) { _money = value; }
  virtual void ShowUI(bool /*bShow*/, bool /*withEffect*/) {}
  virtual void SetProgressTargetTime(float /*targetTime*/, float /*maxTime*/) {}

  // The Claim and Exit buttons: the action, then back to the pool.
  void _OnButtonCollect();
  void _OnButtonExit();

  // Back in the pool the opener's actions are dropped: the next opener may
  // set only one of them, and must never reach the last opener's.
  void ObjectReturned() final;

 protected:
  float _money = 0.0f;

 private:
  void _ReturnToPool();
};
