/*
 * Shows and hides a panel through its pivot and passes the exit click to the owner. Awake gives
 * the four purchase buttons empty handlers, while the exit handler is registered by name in
 * Describe. Price and value labels are only checked for presence here, never written.
 */
#include "ui/QZPfUIEatingHeroUpgrade.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIEatingHeroUpgrade);

void QZPfUIEatingHeroUpgrade::Describe(tb::Fields<QZPfUIEatingHeroUpgrade>& f) {
  using U = QZPfUIEatingHeroUpgrade;
  f.Add("_pivot", &U::_pivot)
      .Add("_textPriceNextEatingSpeed", &U::_textPriceNextEatingSpeed)
      .Add("_textPriceNextEarningMoney", &U::_textPriceNextEarningMoney)
      .Add("_textNextEatingSpeed", &U::_textNextEatingSpeed)
      .Add("_textNextEarningMoney", &U::_textNextEarningMoney)
      .Add("_fxbtnPurchaseEatingSpeed", &U::_fxbtnPurchaseEatingSpeed)
      .Add("_fxbtnPurchaseEatingSpeedAD", &U::_fxbtnPurchaseEatingSpeedAD)
      .Add("_fxbtnPurchaseEarningMoney", &U::_fxbtnPurchaseEarningMoney)
      .Add("_fxbtnPurchaseEarningMoneyAD", &U::_fxbtnPurchaseEarningMoneyAD);
  tb::UIActions::Register<U>("_OnButtonExit", &U::_OnButtonExit);
}

// The four upgrades are the owner's to build: wired, their clicks do nothing.
void QZPfUIEatingHeroUpgrade::Awake() {
  if (!_pivot || !_textPriceNextEatingSpeed || !_textPriceNextEarningMoney || !_textNextEatingSpeed ||
      !_textNextEarningMoney)
    return;
  QZUIFxButton* const buttons[] = {_fxbtnPurchaseEatingSpeed.Get(), _fxbtnPurchaseEatingSpeedAD.Get(),
                                   _fxbtnPurchaseEarningMoney.Get(), _fxbtnPurchaseEarningMoneyAD.Get()};
  // All four buttons are checked before one is wired, so a missing button leaves the other three
  // untouched too.
  for (QZUIFxButton* b : buttons)
    if (!b) return;
  for (QZUIFxButton* b : buttons) b->OnButtonClick = tb::Callback<>(this, [] {});
}

// Only the pivot is switched, not the component's own object.
void QZPfUIEatingHeroUpgrade::ShowUI(bool bShow) { uisupport::SetActive(_pivot.Get(), bShow); }

bool QZPfUIEatingHeroUpgrade::IsShown() const { return uisupport::ActiveSelf(_pivot.Get()); }

void QZPfUIEatingHeroUpgrade::_OnButtonExit() {
  uisupport::PlayClick();
  // The panel does not hide itself on exit: an owner that wants it gone calls ShowUI(false) from
  // OnExit.
  if (OnExit) OnExit();
}
