// The sell-weight reward-ad window: an "X3" multiplier label with its money
// icon (3, 5 or 10), a countdown slider, and its closes reported to the
// trigger, which counts the offers skipped in a row.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/QZPfUIRewardADBase.h"

class QZPfUIRewardADSellWeight : public QZPfUIRewardADBase {
 public:
  QZPfUIRewardADSellWeight() { Duration = 15.0f; }
  void set_RewardValue(float value) override;

  static void Describe(tb::Fields<QZPfUIRewardADSellWeight>& f) {
    f.Inherit<QZPfUIRewardADBase>()
        .Add("_textMultiplier", &QZPfUIRewardADSellWeight::_textMultiplier)
        .Add("_slider", &QZPfUIRewardADSellWeight::_slider)
        .Add("_objIconMoney3", &QZPfUIRewardADSellWeight::_objIconMoney3)
        .Add("_objIconMoney5", &QZPfUIRewardADSellWeight::_objIconMoney5)
        .Add("_objIconMoney10", &QZPfUIRewardADSellWeight::_objIconMoney10);
  }

 protected:
  void _MyAwake() override;
  void _UpdateProgress(float progress) override;
  void _OnClosing(bool bClicked) override;

 private:
  tb::Handle<tb::Text> _textMultiplier;
  tb::Handle<tb::Slider> _slider;
  tb::Handle<tb::SceneObject> _objIconMoney3, _objIconMoney5, _objIconMoney10;
};
