/*
 * Passes clicks to the owner's actions and draws the counts and button states from the archive. A
 * buy or daily-bonus click plays the sound, turns the buttons off, runs the action and redraws.
 * The redraw works every button's state out anew, so nothing has to be remembered from before the
 * click. The daily bonus picks its face every frame from a stored time.
 */
#include "ui/QZPfUIWindowBoosterShop.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "foundation/ArchiveManager.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/LevelHub.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UIHelpers.h"

REGISTER_COMPONENT(QZPfUIWindowBoosterShop);

void QZPfUIWindowBoosterShop::Awake() {
  // Wiring is all or nothing: one missing button leaves the window without listeners and `_wired`
  // false. The count labels may be absent.
  if (!_btnExit.Get() || !_btnBuyAutoTap.Get() || !_btnBuySpeedUp.Get() || !_btnDailyBonus.Get()) return;
  _btnExit->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonExit(); }));
  // The action member is read at the click, not here, so the owner may set it after Awake.
  _btnBuyAutoTap->onClick.AddListener(tb::Callback<>(this, [this] { _OnClick(OnButtonBuyBoosterAutoTap); }));
  _btnBuySpeedUp->onClick.AddListener(tb::Callback<>(this, [this] { _OnClick(OnButtonBuyBoosterSpeedUp); }));
  _btnDailyBonus->OnShopButtonClicked =
      tb::Callback<QZPfUIWindowShopButton*>(this, [this](QZPfUIWindowShopButton* b) { _OnButtonDailyBonus(b); });
  _wired = true;
}

void QZPfUIWindowBoosterShop::_RefreshUI() {
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  // Without an archive the balance counts as 0 and the count labels keep their old text.
  const int gem = archive ? archive->Items().Gem() : 0;
  if (tb::Button* b = _btnBuyAutoTap.Get()) {
    if (tb::RichText* t = _textAutoTapCount.Get(); t && archive)
      t->set_text(tb::Format("{0}", archive->Items().BoosterAutoTap));
    // A balance equal to the price is enough: at a price of 100, 100 gems enable the button and 99
    // do not.
    b->set_interactable(gem >= UmbNumberBalancing::PriceOfBoosterAutoTap());
  }
  if (tb::Button* b = _btnBuySpeedUp.Get()) {
    if (tb::RichText* t = _textSpeedUpCount.Get(); t && archive)
      t->set_text(tb::Format("{0}", archive->Items().BoosterSpeedUp));
    b->set_interactable(gem >= UmbNumberBalancing::PriceOfBoosterSpeedUp());
  }
  if (QZPfUIWindowDailyBonusButton* daily = _btnDailyBonus.Get()) daily->SetEnabled(true);
}

void QZPfUIWindowBoosterShop::Update() {
  QZPfUIWindowDailyBonusButton* daily = _btnDailyBonus.Get();
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (daily && archive) daily->UpdateForDailyBonus(archive->Status().NextDailyBonusTimeInBoosterShop);
}

void QZPfUIWindowBoosterShop::_EnableButtons(bool bEnable) {
  if (tb::Button* b = _btnBuyAutoTap.Get()) b->set_interactable(bEnable);
  if (tb::Button* b = _btnBuySpeedUp.Get()) b->set_interactable(bEnable);
  if (QZPfUIWindowDailyBonusButton* daily = _btnDailyBonus.Get()) daily->SetEnabled(bEnable);
}

void QZPfUIWindowBoosterShop::_OnClick(const tb::Callback<>& action) {
  gameui::PlayButtonClick();
  _EnableButtons(false);
  // `action` refers to a member of this window; the copy stays intact if the action replaces that
  // member while running.
  tb::Callback<> copy = action;
  copy();
  _RefreshUI();
}

void QZPfUIWindowBoosterShop::_OnButtonDailyBonus(QZPfUIWindowShopButton* entry) {
  gameui::PlayButtonClick();
  _EnableButtons(false);
  tb::Callback<QZPfUIWindowShopButtonBase*> daily = OnButtonBuyBoosterDailyBonus;
  daily(entry);
  _RefreshUI();
}

void QZPfUIWindowBoosterShop::_OnButtonExit() {
  gameui::PlayButtonClick();
  tb::Callback<> exit = OnWindowExit;
  exit();
  // The return comes last, after the exit action, so this method does not touch the window once
  // the pool has it.
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnUIWindowBoosterShop(this);
}
