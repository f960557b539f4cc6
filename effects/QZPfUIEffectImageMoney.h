// A pooled money image that flies from a world point to a UI element and then
// destroys its whole object (it does not go back to its pool). Nothing pops
// it yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectImageMoney : public tb::Component, public IObjectPool {
 public:
  void SetPositionInWorld(const tb::Vec3& posWorld);
  // targetWorldPosition: the target UI element's world position.
  void StartMoving(const tb::Vec3& posFromWorld, const tb::Vec3& targetWorldPosition, float duration);

  void ObjectPopuped() override;
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }
  void OnDestroy() override;

  tb::Image* image() const { return _imageMoney.Get(); }

  static void Describe(tb::Fields<QZPfUIEffectImageMoney>& f) {
    f.Add("_imageMoney", &QZPfUIEffectImageMoney::_imageMoney);
  }

 private:
  tb::Handle<tb::Image> _imageMoney;
};
