// An upgrade panel with two paid and two rewarded upgrade buttons and an
// exit; its owner fills the upgrades, the panel only shows, hides and exits.
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/QZUIFxButton.h"

class QZPfUIEatingHeroUpgrade : public tb::Component {
 public:
  tb::Callback<> OnExit;

  void Awake() override;
  void ShowUI(bool bShow);
  bool IsShown() const;
  void Cleanup() {}
  void UpdateUpgradingInfo() {}
  void _OnButtonExit();

  static void Describe(tb::Fields<QZPfUIEatingHeroUpgrade>& f);

 private:
  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<tb::Text> _textPriceNextEatingSpeed;
  tb::Handle<tb::Text> _textPriceNextEarningMoney;
  tb::Handle<tb::Text> _textNextEatingSpeed;
  tb::Handle<tb::Text> _textNextEarningMoney;
  tb::Handle<QZUIFxButton> _fxbtnPurchaseEatingSpeed;
  tb::Handle<QZUIFxButton> _fxbtnPurchaseEatingSpeedAD;
  tb::Handle<QZUIFxButton> _fxbtnPurchaseEarningMoney;
  tb::Handle<QZUIFxButton> _fxbtnPurchaseEarningMoneyAD;
};
