// The pooled booster shop (kind 2009): buy buttons for the auto-tap and
// speed-up boosters with the owned counts, greyed while the gems fall short,
// and a daily bonus on a timer of its own. A pure view: the build task buys,
// grants and asks for a redraw.
#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "ui/QZPfUIWindowDailyBonusButton.h"

class QZPfUIWindowBoosterShop : public QZPfUIWindowBoosterShopBase {
 public:
  void RefreshUI() override { _RefreshUI(); }

  void Awake() override;
  void OnEnable() override { _RefreshUI(); }
  void Update() override;

  bool IsWired() const { return _wired; }
  tb::Button* BuyAutoTap() const { return _btnBuyAutoTap.Get(); }
  tb::Button* BuySpeedUp() const { return _btnBuySpeedUp.Get(); }
  QZPfUIWindowDailyBonusButton* DailyBonus() const { return _btnDailyBonus.Get(); }
  tb::Button* ExitButton() const { return _btnExit.Get(); }

  static void Describe(tb::Fields<QZPfUIWindowBoosterShop>& f) {
    using T = QZPfUIWindowBoosterShop;
    f.Add("_btnExit", &T::_btnExit)
        .Required()
        .Add("_btnBuyAutoTap", &T::_btnBuyAutoTap)
        .Required()
        .Add("_btnBuySpeedUp", &T::_btnBuySpeedUp)
        .Required()
        .Add("_textAutoTapCount", &T::_textAutoTapCount)
        .Add("_textSpeedUpCount", &T::_textSpeedUpCount)
        .Add("_btnDailyBonus", &T::_btnDailyBonus)
        .Required();
  }

 private:
  void _RefreshUI();
  void _EnableButtons(bool bEnable);
  // Click sound, buttons off, the action, then the redraw that turns them on by the gem rule.
  void _OnClick(const tb::Callback<>& action);
  void _OnButtonDailyBonus(QZPfUIWindowShopButton* entry);
  void _OnButtonExit();

  tb::Handle<tb::Button> _btnExit;
  tb::Handle<tb::Button> _btnBuyAutoTap;
  tb::Handle<tb::Button> _btnBuySpeedUp;
  tb::Handle<tb::RichText> _textAutoTapCount;
  tb::Handle<tb::RichText> _textSpeedUpCount;
  tb::Handle<QZPfUIWindowDailyBonusButton> _btnDailyBonus;
  bool _wired = false;
};
