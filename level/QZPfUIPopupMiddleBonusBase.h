// What the build task needs of the pooled intermediate-bonus popup, which
// the interface implements (QZPfUIPopupMiddleBonus): the amount, the
// figure's completeness, the bonus points reached, and the claim action,
// which receives the amount. The popup grants nothing itself. Back in the
// pool the opener's action is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceList.h"
#include "engine/math/VectorTypes.h"
#include "managers/IObjectPool.h"

class QZPfUIPopupMiddleBonusBase : public tb::Component, public IObjectPool {
 public:
  // Enrolled, so that the automatic player finds a shown popup without a scene search.
  QZPfUIPopupMiddleBonusBase() { tb::InstanceList<QZPfUIPopupMiddleBonusBase>::Enrol(this); }
  float Money() const { return _money; }
  virtual void set_Money(float value) { _money = value; }
  float Completeness() const { return _completeness; }
  virtual void set_Completeness(float value) { _completeness = value; }
  virtual void SetMiddleBonusInfo(int /*totalCount*/, const std::vector<std::int32_t>& /*bonusCounts*/,
                                  int /*reachedIndex*/) {}
  virtual void ShowUI(bool /*show*/, bool /*withEffect*/) {}
  // Where a player taps to claim: the button's screen position while the popup shows; false otherwise.
  virtual bool GetClaimScreenPosition(tb::Vec3& /*position*/) const { return false; }

  tb::Callback<float> OnButtonClaim;

  void ObjectReturned() override { OnButtonClaim = {}; }

 private:
  float _money = 0.0f;
  float _completeness = 0.0f;
};
