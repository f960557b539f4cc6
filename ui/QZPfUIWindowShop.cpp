/*
 * Lists the packs and the daily bonus and hands each clicked entry to the owner's trade action.
 * Awake wires the window, Start fills in the pack prices, and each enabling turns the entries on
 * again. Entries are off only while the trade action runs. Update keeps the daily bonus face
 * current, and exit raises its action and then gives the window back to the pool.
 */
#include "ui/QZPfUIWindowShop.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "level/LevelHub.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UIHelpers.h"

REGISTER_COMPONENT(QZPfUIWindowShop);

void QZPfUIWindowShop::Describe(tb::Fields<QZPfUIWindowShop>& f) {
  using T = QZPfUIWindowShop;
  f.Add("_scrollRect", &T::_scrollRect)
      .Required()
      .Add("_btnExit", &T::_btnExit)
      .Required()
      .Add("_btnCoinPack1", &T::_btnCoinPack1)
      .Add("_btnCoinPack2", &T::_btnCoinPack2)
      .Add("_btnCoinPack3", &T::_btnCoinPack3)
      .Add("_btnVideoTicketPack1", &T::_btnVideoTicketPack1)
      .Add("_btnVideoTicketPack2", &T::_btnVideoTicketPack2)
      .Add("_btnVideoTicketPack3", &T::_btnVideoTicketPack3)
      .Add("_btnDailyBonus", &T::_btnDailyBonus)
      .Add("_vVideoTicket", &T::_vVideoTicket)
      .Add("_vCoinPack", &T::_vCoinPack)
      .Add("_vDailyBonus", &T::_vDailyBonus);
}

float QZPfUIWindowShop::ScrollPositionOf(int items) {
  // The values are fixed fractions of the scroll range, so adding or resizing list sections shifts
  // what they land on and calls for new numbers.
  switch (items) {
    case QZShopCategoryGemPack:
      return 0.8f;
    case QZShopCategoryVideoTicketPack:
      return 0.12f;
    case QZShopCategoryCoinPack:
      return 0.0f;
    default:
      return 1.0f;
  }
}

std::vector<QZPfUIWindowShopButton*> QZPfUIWindowShop::Entries() const {
  // Missing entries stay in the list as null, which lets Awake detect them; other callers must
  // test each one.
  return {_btnCoinPack1.Get(),        _btnCoinPack2.Get(),        _btnCoinPack3.Get(), _btnVideoTicketPack1.Get(),
          _btnVideoTicketPack2.Get(), _btnVideoTicketPack3.Get(), _btnDailyBonus.Get()};
}

void QZPfUIWindowShop::Awake() {
  if (!_scrollRect.Get() || !_btnExit.Get()) return;
  const std::vector<QZPfUIWindowShopButton*> entries = Entries();
  for (QZPfUIWindowShopButton* e : entries)
    if (!e) return;
  _btnExit->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonExit(); }));
  for (QZPfUIWindowShopButton* e : entries)
    e->OnShopButtonClicked =
        tb::Callback<QZPfUIWindowShopButton*>(this, [this](QZPfUIWindowShopButton* b) { _OnButtonShopItemClicked(b); });
  _wired = true;
}

void QZPfUIWindowShop::OnEnable() { _EnableAll(true); }

void QZPfUIWindowShop::ShowShopCategory(int items) {
  QZPfUIWindowShopBase::ShowShopCategory(items);
  if (tb::ScrollView* scroll = _scrollRect.Get()) scroll->set_verticalNormalizedPosition(ScrollPositionOf(items));
}

void QZPfUIWindowShop::ObjectReturned() {
  QZPfUIWindowShopBase::ObjectReturned();
  ShowShopCategory(QZShopCategoryAll);
}

void QZPfUIWindowShop::RefreshUI() {
  // Redraws the pack texts first, then enables all entries; Start uses the first step alone.
  _RefreshUI();
  _EnableAll(true);
}

void QZPfUIWindowShop::_RefreshUI() {
  for (QZPfUIWindowShopButton* e : {_btnCoinPack1.Get(), _btnCoinPack2.Get(), _btnCoinPack3.Get()}) {
    int gem = 0, gold = 0;
    // An absent entry, or one whose item has no coin-pack price, is skipped and keeps its old
    // texts. A pack giving 500 gold for 30 gems would show "30" as its price and put 500 into the
    // description text.
    if (!e || !DescriptorElement::GetShopPriceForCoinPack(e->ShopItemType(), gem, gold)) continue;
    e->SetPrice(tb::Format("{0}", gem));
    e->SetValueOfPrice(tb::Format(Define::TextShopItemGoldPackDescription, gold));
  }
  for (QZPfUIWindowShopButton* e :
       {_btnVideoTicketPack1.Get(), _btnVideoTicketPack2.Get(), _btnVideoTicketPack3.Get()}) {
    int gem = 0, tickets = 0;
    // Same scheme as the coin packs, but the amount is tickets, looked up through the ticket price
    // table.
    if (!e || !DescriptorElement::GetShopPriceForVideoTicket(e->ShopItemType(), gem, tickets)) continue;
    e->SetPrice(tb::Format("{0}", gem));
    e->SetValueOfPrice(tb::Format(Define::TextShopItemVideoTicketPackDescription, tickets));
  }
}

void QZPfUIWindowShop::Update() {
  QZPfUIWindowDailyBonusButton* daily = _btnDailyBonus.Get();
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  // The shop has a bonus time of its own, apart from the booster shop's, so the two countdowns run
  // independently.
  if (daily && archive) daily->UpdateForDailyBonus(archive->Status().NextDailyBonusTimeInShop);
}

void QZPfUIWindowShop::_EnableAll(bool bEnable) {
  for (QZPfUIWindowShopButton* e : Entries())
    if (e) e->SetEnabled(bEnable);
}

void QZPfUIWindowShop::_OnButtonShopItemClicked(QZPfUIWindowShopButton* entry) {
  gameui::PlayButtonClick();
  // The entries stay disabled during the trade, so a second tap cannot buy twice.
  if (OnShopItemClicked) {
    _EnableAll(false);
    // Called through a copy, so the owner may replace OnShopItemClicked during the trade.
    tb::Callback<QZPfUIWindowShopButtonBase*> clicked = OnShopItemClicked;
    clicked(entry);
  }
  // Entries come back on whatever the gem balance; unlike the booster shop, this window does not
  // compare prices with it, so that check rests with the trade action.
  _EnableAll(true);
}

void QZPfUIWindowShop::_OnButtonExit() {
  gameui::PlayButtonClick();
  tb::Callback<> exit = OnWindowExit;
  exit();
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnUIWindowShop(this);
}

void QZPfUIWindowShop::_ShowTransforms(const std::vector<tb::Handle<tb::Transform>>& roots, bool bShow) {
  for (const tb::Handle<tb::Transform>& root : roots)
    if (tb::Transform* t = root.Get()) t->object()->SetActive(bShow);
}
