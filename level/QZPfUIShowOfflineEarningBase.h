// What the build task and the showroom need of the pooled claim window for
// offline earnings and showroom income (kind 2001), which the interface
// implements (QZPfUIShowOfflineEarning): the amount shown, showing it, its
// time bar and the actions of its collect and exit buttons. The window
// grants nothing itself: whoever opens it pays in OnButtonClaim.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceList.h"
#include "engine/math/VectorTypes.h"
#include "managers/IObjectPool.h"

class QZPfUIShowOfflineEarningBase : public tb::Component, public IObjectPool {
 public:
  // Enrolled, so that the automatic player finds a shown window without a scene search.
  QZPfUIShowOfflineEarningBase() { tb::InstanceList<QZPfUIShowOfflineEarningBase>::Enrol(this); }
  float Money() const { return _money; }
  virtual void set_Money(float value) { _money = value; }
  virtual void ShowUI(bool /*show*/, bool /*withEffect*/) {}
  virtual void SetProgressTargetTime(float /*targetTime*/, float /*maxTime*/) {}
  // Where its collect button is on the screen, while it takes a tap.
  virtual bool GetClaimScreenPosition(tb::Vec3& /*position*/) const { return false; }

  tb::Callback<> OnButtonClaim;
  tb::Callback<> OnButtonExit;

  // The collect and exit buttons: the action, then back to the pool.
  void _OnButtonCollect();
  void _OnButtonExit();

  // Back in the pool the opener's actions are dropped: the next opener may
  // set only one of them, and must never reach the last opener's.
  void ObjectReturned() final;

 private:
  void _ReturnToPool();

  float _money = 0.0f;
};
