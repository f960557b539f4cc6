/*
 * Connects the play HUD's widgets to the actions of its base class and keeps their faces in step
 * with the archive. Awake wires the callbacks, Start hides parts for two debug modes, and OnEnable
 * draws the current state and subscribes to change events. The handlers take no amounts from the
 * events; they read the archive again, which makes it the single source for balances, levels and
 * boosters. Most other methods forward to one widget and do nothing, or return zero or null, when
 * that widget is missing.
 */
#include "ui/QZPfUIMenuPlaying.h"

#include "engine/base/DateTime.h"
#include "engine/text/Format.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMenuPlaying);

void QZPfUIMenuPlaying::Describe(tb::Fields<QZPfUIMenuPlaying>& f) {
  using M = QZPfUIMenuPlaying;
  // Each Required() applies to the field added just before it. The strings are the names under
  // which the parts are described, so they have to stay in step with the data that names them.
  f.Add("_settingButton", &M::_settingButton)
      .Required()
      .Add("_progressLevel", &M::_progressLevel)
      .Required()
      .Add("_btnShowroom", &M::_btnShowroom)
      .Required()
      .Add("_btnIncomeLevel", &M::_btnIncomeLevel)
      .Required()
      .Add("_btnAddBlock", &M::_btnAddBlock)
      .Required()
      .Add("_btnBoosterAutoTap", &M::_btnBoosterAutoTap)
      .Required()
      .Add("_btnBoosterSpeedUp", &M::_btnBoosterSpeedUp)
      .Required()
      .Add("_btnPurchaseShop", &M::_btnPurchaseShop)
      .Required()
      .Add("_money", &M::_money)
      .Required()
      .Add("_gem", &M::_gem)
      .Required()
      .Add("_ticket", &M::_ticket)
      .Required()
      .Add("_moneyRate", &M::_moneyRate)
      .Required()
      .Add("_tutorialMoreBlock", &M::_tutorialMoreBlock)
      .Required();
  // Setting, retry and skip are reached by these registered names; Awake gives them no callback,
  // so a changed string would cut the button off from its method.
  tb::UIActions::Register<M>("_OnButtonSetting", &M::_OnButtonSetting);
  tb::UIActions::Register<M>("_OnButtonRetry", &M::_OnButtonRetry);
  tb::UIActions::Register<M>("_OnButtonSkip", &M::_OnButtonSkip);
}

namespace {
// An action of the HUD raised by a widget's callback, bound to the HUD.
tb::Callback<> Raise(QZPfUIMenuPlaying* hud, tb::Callback<> QZPfUIMenuPlayingBase::*action) {
  // The lambda keeps the pointer to the member, not a copy of the action, and looks the action up
  // at the moment of the click. An action assigned or replaced after Awake is therefore the one
  // that runs.
  return tb::Callback<>(hud, [hud, action] { (hud->*action)(); });
}
}  // namespace

// Each step needs the parts it names; the first missing part ends the set-up.
void QZPfUIMenuPlaying::Awake() {
  using B = QZPfUIMenuPlayingBase;
  if (!_settingButton || !_progressLevel) return;
  _progressLevel->OnButtonLevelProgressItem =
      tb::Callback<QZProgressLevelItem*>(this, [this](QZProgressLevelItem* i) { _OnButtonLevelProgressItem(i); });
  // Passing false sets the empty bar directly instead of moving it there progressively.
  _progressLevel->SetValue(0.0f, false);

  if (!_btnShowroom) return;
  // Showroom and progress-item clicks go through methods of this class because those play the
  // click sound before raising the action; the callbacks made by Raise only forward.
  _btnShowroom->OnButtonClick = tb::Callback<>(this, [this] { _OnButtonShowroom(); });

  if (!_btnIncomeLevel || !_btnAddBlock) return;
  _btnIncomeLevel->OnButtonObtainByMoney = Raise(this, &B::OnButtonIncomeByMoney);
  _btnIncomeLevel->OnButtonObtainByAD = Raise(this, &B::OnButtonIncomeByAD);
  _btnAddBlock->OnButtonObtainByMoney = Raise(this, &B::OnButtonAddBlockByMoney);
  _btnAddBlock->OnButtonObtainByAD = Raise(this, &B::OnButtonAddBlockByAD);

  if (!_btnBoosterAutoTap || !_btnBoosterSpeedUp || !_btnPurchaseShop) return;
  _btnBoosterAutoTap->OnButtonClicked = Raise(this, &B::OnButtonBoosterAutoTap);
  _btnBoosterAutoTap->OnButtonAdd = Raise(this, &B::OnButtonBoosterAddAutoTap);
  _btnBoosterSpeedUp->OnButtonClicked = Raise(this, &B::OnButtonBoosterSpeedUp);
  _btnBoosterSpeedUp->OnButtonAdd = Raise(this, &B::OnButtonBoosterAddSpeedUp);
  _btnPurchaseShop->OnButtonClick = Raise(this, &B::OnButtonPurchaseShop);

  // The three counters are tested together, so a missing ticket counter also leaves money and gem
  // without their add action. Buttons wired further up keep theirs.
  if (!_money || !_gem || !_ticket) return;
  _money->OnButtonAdd = Raise(this, &B::OnButtonAddMoney);
  _gem->OnButtonAdd = Raise(this, &B::OnButtonAddGem);
  _ticket->OnButtonAdd = Raise(this, &B::OnButtonAddVideoTicket);

  // The rate label needs no wiring, as it polls its own value; it is only checked for presence.
  // The tutorial overlay starts hidden.
  if (!_moneyRate || !_tutorialMoreBlock) return;
  uisupport::SetActive(_tutorialMoreBlock.Get(), false);
}

void QZPfUIMenuPlaying::Start() {
  // The two debug modes are independent and may both be on. They overlap on the booster buttons,
  // where hiding twice has the same result as hiding once.
  if (Define::DebugADVideoCaptureMode) {
    uisupport::SetActive(_settingButton.Get(), false);
    uisupport::SetActive(_progressLevel.Get(), false);
    if (_btnShowroom) _btnShowroom->ShowButton(false);
    uisupport::SetActive(_btnBoosterAutoTap.Get(), false);
    uisupport::SetActive(_btnBoosterSpeedUp.Get(), false);
    uisupport::SetActive(_btnPurchaseShop.Get(), false);
  }
  if (Define::DebugIgnoreAdvertisementReward) {
    // The money counter stays on screen and loses only its add button, while the gem and ticket
    // counters are hidden whole.
    if (_money) _money->ShowAddButton(false);
    uisupport::SetActive(_gem.Get(), false);
    uisupport::SetActive(_ticket.Get(), false);
    uisupport::SetActive(_btnBoosterAutoTap.Get(), false);
    uisupport::SetActive(_btnBoosterSpeedUp.Get(), false);
  }
}

void QZPfUIMenuPlaying::OnEnable() {
  // Events sent while the HUD was disabled were not heard, so the counters are brought up to date
  // by calling the handlers directly. The 0.0f is a filler: _OnMoneyChanged ignores its argument.
  if (Managers::Instance()) {
    _OnMoneyChanged(0.0f);
    _OnGemChanged();
    _OnVideoTicketChanged();
  }
  // Subscriptions placed in this list last only while the component is enabled, which is why
  // OnDisable has no matching unsubscribe calls. Adding one to a longer-lived list would need its
  // own removal.
  tb::Subscriptions& s = whileEnabled();
  Messenger<float>::Subscribe(s, GameEvent::EVENT_MONEY_CHANGED, this, &QZPfUIMenuPlaying::_OnMoneyChanged);
  Messenger<>::Subscribe(s, GameEvent::EVENT_GEM_CHANGED, this, &QZPfUIMenuPlaying::_OnGemChanged);
  Messenger<>::Subscribe(s, GameEvent::EVENT_VIDEOTICKET_CHANGED, this, &QZPfUIMenuPlaying::_OnVideoTicketChanged);
  Messenger<DescriptorElement::QZMapType>::Subscribe(s, GameEvent::EVENT_MAP_CHANGED, this,
                                                     &QZPfUIMenuPlaying::OnMapChanged);
  Messenger<QZBlockPartBase*, std::int32_t>::Subscribe(s, GameEvent::EVENT_WHEELROTATION_COUNT_CHANGED, this,
                                                       &QZPfUIMenuPlaying::_OnWheelCountChanged);
  RefreshUIButtonStatus();
  RefreshUIShowroomButtonStatus();
  RefreshUIPurchaseShopButtonStatus();
  RefreshUIBoosterButtonStatus();
}

// Stops routines running on this component. If the coin burst routine is among them and is still
// in its one-second wait, its pulse, sound and closing broadcast do not happen.
void QZPfUIMenuPlaying::OnDisable() { StopAllRoutines(); }

// The counter receives the full balance rather than a difference, so a missed event cannot make it
// drift. The icon pulses even when the amount is the same, and the buttons are refreshed because a
// new balance can change what is affordable.
void QZPfUIMenuPlaying::_OnMoneyChanged(float /*changedMoney*/) {
  ArchiveManager* archive = uisupport::Archive();
  if (_money && archive) {
    _money->set_Money(archive->Items().Money());
    _money->ShowMoneyEarningEffect();
  }
  RefreshUIButtonStatus();
}

// No button refresh is needed here: RefreshUIButtonStatus compares its prices with money and does
// not read the gem count.
void QZPfUIMenuPlaying::_OnGemChanged() {
  ArchiveManager* archive = uisupport::Archive();
  if (!_gem || !archive) return;
  _gem->set_Money(static_cast<float>(archive->Items().Gem()));
  _gem->ShowMoneyEarningEffect();
}

void QZPfUIMenuPlaying::_OnVideoTicketChanged() {
  ArchiveManager* archive = uisupport::Archive();
  if (_ticket && archive) {
    _ticket->set_Money(static_cast<float>(archive->Items().VideoTicket()));
    _ticket->ShowMoneyEarningEffect();
  }
  RefreshUIButtonStatus();
}

// The map type is not used. The refresh is needed because the add-block price depends on the
// current level's total part count.
void QZPfUIMenuPlaying::OnMapChanged(DescriptorElement::QZMapType /*mapType*/) { RefreshUIButtonStatus(); }

void QZPfUIMenuPlaying::_OnWheelCountChanged(QZBlockPartBase* /*part*/, std::int32_t /*count*/) {}

// Booster buttons are left out; a caller that changed booster stock or time must also call
// RefreshUIBoosterButtonStatus.
void QZPfUIMenuPlaying::RefreshAllUI() {
  RefreshUIButtonStatus();
  RefreshUIShowroomButtonStatus();
  RefreshUIPurchaseShopButtonStatus();
}

void QZPfUIMenuPlaying::RefreshUIButtonStatus() {
  // Capture mode hides the shop button again on every refresh, before the archive test, so that it
  // also happens when there is no archive.
  if (Define::DebugADVideoCaptureMode && _btnPurchaseShop) _btnPurchaseShop->ShowObject(false, false);
  ArchiveManager* archive = uisupport::Archive();
  if (!archive) return;
  // Read once, so that both buttons are judged against the same balance.
  const float money = archive->Items().Money();
  if (QZPfUIUpgradeButton* income = _btnIncomeLevel.Get()) {
    const int level = archive->Items().UpgradeLevelIncome;
    // The price is for the next level, while the label and multiplier describe the current one. At
    // level 4 the button reads "LEVEL 4" with the multiplier of level 4 and the cost of reaching
    // level 5.
    const float cost = UmbNumberBalancing::CostOfUpgradeIncome(level + 1);
    income->SetUpgradeCost(cost);
    income->SetLevelText(tb::Format("LEVEL {0}", level));
    income->SetLevelDescriptionText(tb::Format("X {0:N1}", UmbNumberBalancing::GetIncomeLevelMultiplier(level)));
    // The cap is tested first, so a player at the maximum is not offered a purchase however much
    // money there is. Below it, a balance equal to the cost is enough: with a cost of 300, 300
    // shows the money button and 299 the ad button.
    if (level >= Define::MaxUpgradeLevelIncome)
      income->ShowButtonMax();
    else if (money >= cost)
      income->ShowButtonObtainByMoney();
    else
      income->ShowButtonObtainByAD(true);
  }
  if (QZPfUIUpgradeButton* add = _btnAddBlock.Get()) {
    const ArchiveStatus& status = archive->Status();
    // This price follows the number of parts already opened and the level's total, not an upgrade
    // level, so it has to be worked out again whenever either changes.
    const float cost = UmbNumberBalancing::CostOfAddBlockPiece(status.OpenedBlockPartCount,
                                                               GameState::CurrentLevelTotalBlockPartCount);
    add->SetUpgradeCost(cost);
    // Here the "not enough money" face stands for a different block: no space for another piece,
    // or a part already created. It comes first because neither money nor an ad could help then.
    // Being short of money leads to the ad face instead.
    if (!status.HasSpaceToAddBlockPiece() || status.BlockPartCreated)
      add->ShowButtonNotEnoughMoney();
    else if (money >= cost)
      add->ShowButtonObtainByMoney();
    else
      add->ShowButtonObtainByAD(true);
  }
}

namespace {
void RefreshBooster(QZUIBoosterButton* button, int owned, float remained, std::string_view name) {
  if (!button) return;
  button->set_BadgeCount(owned);
  // Without one owned its use would be refused: the face takes no click (its add button buys one).
  button->SetEnabled(owned > 0);
  // Running is independent of stock. With none owned and 12 seconds left, the badge is 0 and the
  // face takes no click, yet the title shows the remaining time and the border stays lit. At
  // exactly 0 the name comes back.
  const bool running = remained > 0.0f;
  button->SetMainTitle(running ? UmbGlobal::RemainedTimeToString(remained) : std::string(name));
  button->ShowBorderEffect(running);
}
}  // namespace

// Each call draws a snapshot of the remaining time, so the countdown in the title moves only as
// often as this is called.
void QZPfUIMenuPlaying::RefreshUIBoosterButtonStatus() {
  ArchiveManager* archive = uisupport::Archive();
  if (!archive) return;
  const ArchiveItems& items = archive->Items();
  const ArchiveBoosterStatus& booster = archive->BoosterStatus();
  RefreshBooster(_btnBoosterAutoTap.Get(), items.BoosterAutoTap, booster.BoosterAutoTapRemainedTime,
                 Define::TextBoosterNameAutoTap);
  RefreshBooster(_btnBoosterSpeedUp.Get(), items.BoosterSpeedUp, booster.BoosterSpeedUpRemainedTime,
                 Define::TextBoosterNameSpeedUp);
}

void QZPfUIMenuPlaying::RefreshUIPurchaseShopButtonStatus() {
  ArchiveManager* archive = uisupport::Archive();
  // The badge is due from the exact moment of the stored time onwards. Now is taken in UTC, so the
  // stored time has to be in UTC too. Nothing here waits for that moment; the badge appears at the
  // next refresh after it.
  if (_btnPurchaseShop && archive)
    _btnPurchaseShop->ShowBadge(tb::DateTime::UtcNow() >= archive->Status().NextDailyBonusTimeInShop);
}

void QZPfUIMenuPlaying::RefreshUIShowroomButtonStatus() {
  ArchiveManager* archive = uisupport::Archive();
  if (_btnShowroom && archive) _btnShowroom->ShowBadge(archive->GalleryIncome().CanShowClaimNotification());
}

// Inventory and showroom are the same button in this class: this method,
// GetPositionInventoryButton and OnButtonInventoryClicked all belong to _btnShowroom.
void QZPfUIMenuPlaying::ShowInventoryButton(bool show) {
  if (_btnShowroom) _btnShowroom->ShowButton(show);
}

namespace {
template <class C>
tb::Vec3 PositionOf(const tb::Handle<C>& h) {
  // A missing part gives the zero vector, which a caller cannot tell from a part that really is at
  // the origin.
  return h ? h->transform()->position() : tb::Vec3(0.0f);
}
}  // namespace

tb::Vec3 QZPfUIMenuPlaying::GetPositionAddBlockButton() const { return PositionOf(_btnAddBlock); }
tb::Vec3 QZPfUIMenuPlaying::GetPositionInventoryButton() const { return PositionOf(_btnShowroom); }
tb::Vec3 QZPfUIMenuPlaying::GetPositionUpgradeIncomeButton() const { return PositionOf(_btnIncomeLevel); }

void QZPfUIMenuPlaying::ShowEffectButtonClickAddBlockPiece() {
  if (_btnAddBlock) _btnAddBlock->ShowButtonClickFX();
}

void QZPfUIMenuPlaying::ShowEffectButtonClickUpgradeIncomeLevel() {
  if (_btnIncomeLevel) _btnIncomeLevel->ShowButtonClickFX();
}

void QZPfUIMenuPlaying::SetLevelProgressVisible(bool visible) {
  if (_progressLevel) _progressLevel->ShowProgress(visible);
}

void QZPfUIMenuPlaying::SetLevelProgressItemCount(int count) {
  if (_progressLevel) _progressLevel->SetProgressItemCount(count);
}

int QZPfUIMenuPlaying::GetLevelProgressItemCount() const {
  // A missing bar counts as having no items, so a loop over the items simply does not run.
  return _progressLevel ? _progressLevel->GetProgressItemCount() : 0;
}

QZProgressLevelItemBase* QZPfUIMenuPlaying::GetLevelProgressItem(int index) const {
  return _progressLevel ? _progressLevel->GetProgressItem(index) : nullptr;
}

void QZPfUIMenuPlaying::SetLevelProgressItemIcon(int index, SpritePtr sprite) {
  if (_progressLevel) _progressLevel->SetProgressItemIcon(index, std::move(sprite));
}

void QZPfUIMenuPlaying::ShowLevelProgressItemIcon(int index, bool show) {
  if (_progressLevel) _progressLevel->ShowProgressItemIcon(index, show);
}

void QZPfUIMenuPlaying::SetLevelProgressCustomData(int index, std::any data) {
  // The value travels as std::any, so whoever reads it back must ask for the exact type that was
  // stored; an int cannot be fetched as a long.
  if (_progressLevel) _progressLevel->SetProgressItemCustomData(index, std::move(data));
}

void QZPfUIMenuPlaying::SetLevelProgressValue(float value, bool progressively) {
  if (_progressLevel) _progressLevel->SetValue(value, progressively);
}

void QZPfUIMenuPlaying::SetLevelProgressGemIconVisible(bool visible) {
  if (_progressLevel) _progressLevel->ShowGemIcon(visible);
}

tb::Vec3 QZPfUIMenuPlaying::GetLevelProgressGemIconPosition(int gemIndex) const {
  return _progressLevel ? _progressLevel->GetGemIconPosition(gemIndex) : tb::Vec3(0.0f);
}

// This and ShowMoneyEarningEffect work on the gem counter. The money counter is reached through
// UIMoney().
tb::Vec3 QZPfUIMenuPlaying::GetMoneyIconPosition() const {
  return _gem ? _gem->GetMoneyIconPosition() : tb::Vec3(0.0f);
}

void QZPfUIMenuPlaying::ShowMoneyEarningEffect() {
  if (_gem) _gem->ShowMoneyEarningEffect();
}

void QZPfUIMenuPlaying::_OnButtonShowroom() {
  uisupport::PlayClick();
  OnButtonInventoryClicked();
}

void QZPfUIMenuPlaying::_OnButtonLevelProgressItem(QZProgressLevelItem* item) {
  uisupport::PlayClick();
  OnButtonLevelProgressItem(item);
}

// False when the controller or its UI is absent. A true result therefore also proves that
// Controller() is not null, and the button handlers rely on this when they use it without a test.
bool QZPfUIMenuPlaying::_IsPlayingMode() const {
  ControllerGame* c = Controller();
  ControllerUI* ui = c ? c->UI() : nullptr;
  return ui && ui->GetCurrentUIMode() == ControllerUI::UIMode::Playing;
}

void QZPfUIMenuPlaying::_OnButtonSetting() {
  // Tested before the sound, so outside playing mode this button is silent, unlike retry and skip.
  if (!_IsPlayingMode()) return;
  uisupport::PlayClick();
  Controller()->OnButtonSettingFromPlay();
}

// One click sound, whether or not the retry goes through.
void QZPfUIMenuPlaying::_OnButtonRetry() {
  uisupport::PlayClick();
  if (_IsPlayingMode()) Controller()->OnButtonRetry();
}

void QZPfUIMenuPlaying::_OnButtonSkip() {
  uisupport::PlayClick();
  // Skip asks for two things: the UI must be in playing mode and the game itself in its Playing
  // state. Retry needs only the first.
  if (_IsPlayingMode() && GameState::gameState == GameState::State::Playing) Controller()->OnButtonSkip();
}

tb::Routine QZPfUIMenuPlaying::_CoroutineUpdateMoneyWithEffect(float moneyToAdd) {
  ObjectPoolManager* pool = uisupport::Pool();
  if (_money && pool) {
    // Without a pool or a burst object the wait is skipped too, and the routine goes straight on
    // to the sound, haptics and broadcast.
    if (auto* burst = pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr)) {
      burst->set_DurationMove(1.0f);
      burst->set_DurationText(1.0f);
      burst->ShowEffect(true, _money->GetMoneyIconPosition(), false, moneyToAdd);
      // The wait equals the burst's one-second move, so the pulse below falls when the coins reach
      // the icon. Change the two together.
      co_await tb::WaitSeconds(1.0);
    }
    // Tested again because the counter may have gone during the wait.
    if (_money) _money->ShowMoneyEarningEffect();
  }
  Managers* hub = Managers::Instance();
  if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxMoneyObtained();
  if (HapticManager* haptic = hub ? hub->Haptic() : nullptr) haptic->HapticsMoneyObtained();
  // moneyToAdd is only displayed by the burst; nothing here adds it to the balance. The caller
  // must have banked it before this point, or the broadcast announces the old sum. The broadcast
  // also brings an enabled HUD back into _OnMoneyChanged, which redraws the counter.
  if (ArchiveManager* archive = uisupport::Archive())
    Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, archive->Items().Money());
}
