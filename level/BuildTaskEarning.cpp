/*
 * Turns taps, machine ticks, upgrades, boosters and time away into speed and money. A tap sets the
 * global time scale, and _Update lets it fall back after a pause, or taps on the player's behalf
 * while the auto-tap booster has time left. Balances, stocks and remaining booster times live in
 * the archive, not in this class, so changes are made there and then saved. The booster helpers
 * work on references into those archive records. Beyond that, the class keeps two tap timers and a
 * handle to the open booster shop.
 */
#include "level/BuildTaskEarning.h"

#include <algorithm>
#include <cmath>

#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/BuildTaskShared.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "level/TaskFigureControl.h"
#include "managers/IUIEffectGainMoney.h"

using namespace buildtask;

namespace {

// Whole seconds of a booster's time, cut toward zero.
int WholeSeconds(float seconds) { return static_cast<int>(std::trunc(seconds)); }

// One booster bought with gems (or free): stock + 1, price taken, one save.
void PurchaseBooster(std::int32_t& stock, int price, bool bFree) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  // The balance is tested before anything changes: with 50 gems and a price of 80 the player gets
  // the message, and stock, gems and save stay as they were. A balance equal to the price is
  // enough.
  if (!bFree && items.Gem() < price) {
    if (Managers* hub = Managers::Instance()) hub->ShowMessageNotEnough(Define::TextNotEnoughGem);
    return;
  }
  Sound(&AudioManager::PlaySfxJewelRewarded);
  Vibrate(&HapticManager::HapticsJewelRewarded);
  // `stock` refers to a field of the same items record as the gems, which is why the single
  // SaveArchiveItems below covers both.
  stock += 1;
  if (!bFree) items.SetGem(items.Gem() - price);
  archive->SaveArchiveItems();
  if (!bFree) BroadcastGem();
}

// Adds `boosterTime` to a booster's remaining time, taking one from the stock unless free.
bool UseBooster(std::int32_t& stock, float& remaining, bool bFree, float boosterTime) {
  ArchiveManager* archive = Archive();
  if (!archive) return false;
  if (!bFree && stock <= 0) return false;
  // Time is added, not replaced: using a 60-second booster with 12.5 seconds left gives 72.5. The
  // remaining time is saved with the booster status and the stock with the items, so a paid use
  // needs two saves and a free one only the first.
  remaining += boosterTime;
  archive->SaveArchiveBoosterStatus();
  if (!bFree) {
    stock -= 1;
    archive->SaveArchiveItems();
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- taps and money

bool BuildTaskEarning::_IsAutoTapActive() const {
  // Without an archive the booster counts as not running.
  ArchiveManager* archive = Archive();
  return archive && archive->BoosterStatus().BoosterAutoTapRemainedTime > 0.0f;
}

bool BuildTaskEarning::_IsSpeedUpActive() const {
  ArchiveManager* archive = Archive();
  return archive && archive->BoosterStatus().BoosterSpeedUpRemainedTime > 0.0f;
}

void BuildTaskEarning::_OnTap(const tb::Vec3& /*position*/) {
  QZInputHandlerTap* tap = _task.TapHandler();
  // Automatic taps come through here as well, so a disabled tap handler stops both kinds.
  if (!tap || !tap->GetEnabled()) return;
  // The new scale has to be in place before the animation speed is refreshed; _Update keeps the
  // same order when it slows down.
  GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedFast;
  _RefreshBlockAnimationSpeed();
  _elapsedFromLastTap = 0.0f;
  _elapsedFromLastTapForTutorial = 0.0f;
}

void BuildTaskEarning::_Update(float deltaTime) {
  if (!_task.IsTaskStarted()) return;
  _elapsedFromLastTap += deltaTime;
  _elapsedFromLastTapForTutorial += deltaTime;
  const bool autoTap = _IsAutoTapActive();
  // The hint timer starts at a huge value, so the hint is due at the first update unless a tap or
  // RestartTapHintWait has reset it. It is not reset here, so the request repeats each frame until
  // one of those happens.
  if (!autoTap && _elapsedFromLastTapForTutorial >= 5.0f) _task.Tutorials()._ShowTutorialTapIfPossible();
  if (_elapsedFromLastTap >= Define::TapDurationForWheelRotation) {
    GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedNormal;
    _RefreshBlockAnimationSpeed();
  }
  // This comes after the slowdown above so that the fast speed wins within the same frame. _OnTap
  // zeroes both timers; the tap timer is put back so it goes on measuring from the player's own
  // last tap, while the hint timer stays at zero and the hint waits a full five seconds once the
  // booster ends.
  if (autoTap) {
    const float elapsed = _elapsedFromLastTap;
    _OnTap(tb::Vec3(0.0f));
    _elapsedFromLastTap = elapsed;
  }
}

void BuildTaskEarning::_RefreshBlockAnimationSpeed() { TaskFigureControl::RefreshBlockAnimationSpeed(_task.Map()); }

void BuildTaskEarning::_OnSwipe(bool touched, float horizontal, float deltaTime) {
  if (touched) TaskFigureControl::TurnFigure(_task.Map(), _task.RotationSpeed(), horizontal, deltaTime);
}

void BuildTaskEarning::_OnFireMoneyEvent() {
  QZPfBlockBuilderBase* builder = _task.Builder();
  ArchiveManager* archive = Archive();
  if (!builder || !archive) return;
  // A gain of zero or less ends the tick before any sound, save or effect. The money is banked and
  // saved before the effect is requested, so a pool that has none costs the player nothing.
  const float gain = UmbNumberBalancing::GetAcutalGainMoney();
  if (gain <= 0.0f) return;
  Sound(&AudioManager::PlaySfxMoneyObtained);
  Vibrate(&HapticManager::HapticsMoneyObtained);
  ArchiveItems& items = archive->Items();
  items.SetMoney(items.Money() + gain);
  archive->SaveArchiveItems();
  BroadcastMoney(items);
  ObjectPoolManager* pool = Pool();
  if (auto* effect = pool ? pool->PopupUIEffectGainMoney<IUIEffectGainMoney>(nullptr) : nullptr)
    effect->StartEffect(gain, builder->GetLeverPosition());
}

void BuildTaskEarning::_UpgradeLevelIncome(bool bFree) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveItems& items = archive->Items();
  if (items.UpgradeLevelIncome >= Define::MaxUpgradeLevelIncome) return;
  // The price is that of the level being reached: at level 3 the cost for level 4 is asked. It is
  // worked out before the level is raised, since afterwards the same expression would price level
  // 5.
  const float cost = UmbNumberBalancing::CostOfUpgradeIncome(items.UpgradeLevelIncome + 1);
  if (!bFree && cost > items.Money()) return;
  // Level and price change together, then one save.
  items.UpgradeLevelIncome += 1;
  if (!bFree) items.SetMoney(items.Money() - cost);
  archive->SaveArchiveItems();
  if (!bFree) BroadcastMoney(items);
  _task.Hud()._RefreshHUDButtons();
  Sound(&AudioManager::PlaySfxUpgraded);
  Vibrate(&HapticManager::HapticUpgraded);
}

// ---------------------------------------------------------------- boosters

void BuildTaskEarning::UseBoosterAutoTap(bool bFree, float boosterTime) {
  ArchiveManager* archive = Archive();
  if (!archive || !UseBooster(archive->Items().BoosterAutoTap, archive->BoosterStatus().BoosterAutoTapRemainedTime,
                              bFree, boosterTime))
    return;
  if (QZPfUIMenuPlayingBase* menu = _task.MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
}

void BuildTaskEarning::UseBoosterSpeedUp(bool bFree, float boosterTime) {
  ArchiveManager* archive = Archive();
  if (!archive || !UseBooster(archive->Items().BoosterSpeedUp, archive->BoosterStatus().BoosterSpeedUpRemainedTime,
                              bFree, boosterTime))
    return;
  // Unlike auto-tap, which _Update picks up by itself on its next run, speed-up needs the
  // animation speed refreshed when it starts, and again in _UpdateForBooster when it ends.
  if (QZPfUIMenuPlayingBase* menu = _task.MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  _RefreshBlockAnimationSpeed();
}

void BuildTaskEarning::_UpdateForBooster(float deltaTime) {
  ArchiveManager* archive = Archive();
  if (!_task.IsTaskStarted() || !archive) return;
  ArchiveBoosterStatus& boosters = archive->BoosterStatus();
  float& autoTap = boosters.BoosterAutoTapRemainedTime;
  float& speedUp = boosters.BoosterSpeedUpRemainedTime;
  // Both states are taken before the countdown, so the frame in which a booster reaches zero still
  // refreshes the menu and saves; later frames leave early.
  const bool autoTapRan = autoTap > 0.0f;
  const bool speedUpRan = speedUp > 0.0f;
  if (!autoTapRan && !speedUpRan) return;
  // A booster's file is written when a whole second passes and when it runs out.
  bool save = false;
  if (autoTapRan) {
    const int before = WholeSeconds(autoTap);
    autoTap = std::max(0.0f, autoTap - deltaTime);
    // Going from 5.02 to 4.99 changes the whole second from 5 to 4 and saves. Going from 0.02 to 0
    // leaves it at 0, so running out needs its own test.
    save = save || WholeSeconds(autoTap) != before || autoTap <= 0.0f;
  }
  if (speedUpRan) {
    const int before = WholeSeconds(speedUp);
    speedUp -= deltaTime;
    if (speedUp <= 0.0f) {
      // Zero is stored before the refresh so that _IsSpeedUpActive already answers false while the
      // speed is set anew.
      speedUp = 0.0f;
      _RefreshBlockAnimationSpeed();
    }
    save = save || WholeSeconds(speedUp) != before || speedUp <= 0.0f;
  }
  if (_task.ParentLevel())
    if (QZPfUIMenuPlayingBase* menu = _task.MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  if (save) archive->SaveArchiveBoosterStatus();
}

void BuildTaskEarning::_ShowWindowBoosterShop() {
  // Only one shop window is open at a time; OnWindowExit clears the handle, and until then further
  // presses do nothing.
  if (_windowBoosterShop) return;
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIWindowBoosterShop<QZPfUIWindowBoosterShopBase>(nullptr) : nullptr;
  if (!window) return;
  _windowBoosterShop = window;
  window->OnButtonBuyBoosterAutoTap = On<>(&_task, [this] { _PurchaseBoosterAutoTap(false); });
  window->OnButtonBuyBoosterSpeedUp = On<>(&_task, [this] { _PurchaseBoosterSpeedUp(false); });
  window->OnButtonBuyBoosterDailyBonus = On<QZPfUIWindowShopButtonBase*>(
      &_task, [this](QZPfUIWindowShopButtonBase* button) { _OnButtonByBoosterDailyBonus(button); });
  window->OnWindowExit = On<>(&_task, [this] { _windowBoosterShop = nullptr; });
}

void BuildTaskEarning::_PurchaseBoosterAutoTap(bool bFree) {
  if (ArchiveManager* archive = Archive())
    PurchaseBooster(archive->Items().BoosterAutoTap, UmbNumberBalancing::PriceOfBoosterAutoTap(), bFree);
  // The menu and shop are refreshed even when the purchase was refused.
  _AfterBoosterPurchase();
}

void BuildTaskEarning::_PurchaseBoosterSpeedUp(bool bFree) {
  if (ArchiveManager* archive = Archive())
    PurchaseBooster(archive->Items().BoosterSpeedUp, UmbNumberBalancing::PriceOfBoosterSpeedUp(), bFree);
  _AfterBoosterPurchase();
}

void BuildTaskEarning::_AfterBoosterPurchase() {
  if (QZPfUIMenuPlayingBase* menu = _task.MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  if (QZPfUIWindowBoosterShopBase* window = _windowBoosterShop.Get()) window->RefreshUI();
}

void BuildTaskEarning::_OnButtonByBoosterDailyBonus(QZPfUIWindowShopButtonBase* button) {
  _task.Rewards()._HandlePurchaseShopItemDailyBonus(
      button ? button->ShopItemType() : DescriptorElement::QZShopItem::BonusDaily, false);
}

// ---------------------------------------------------------------- offline earnings

bool BuildTaskEarning::_ProcessOfflineEarning() {
  if (Define::DebugADVideoCaptureMode) return false;
  ArchiveManager* archive = Archive();
  ArchiveMapStatus* map = archive ? archive->MapStatus() : nullptr;
  if (!map) return false;
  float seconds = map->GetElapsedSecondsFromLastActiveTime();
  if (seconds < Define::MinimumTimeForOfflineIncome) return false;
  const float rate = UmbNumberBalancing::CalculateEarningMoneyRate(false);
  // The cap is applied before the multiplication, so no absence earns more than the maximum time
  // is worth. Amounts below 1 show no window: 40 seconds at 0.02 per second make 0.8.
  seconds = std::min(seconds, Define::MaximumTimeForOfflineIncome);
  if (seconds * rate < 1.0f) return false;
  // The time is stamped only once the window is up. Each earlier exit keeps the old stamp, so that
  // absence is not lost, and stamping here keeps it from being offered twice.
  if (!_ShowOfflineEarning(seconds, seconds * rate)) return false;
  _StampLastActiveTime();
  return true;
}

QZPfUIShowOfflineEarningBase* BuildTaskEarning::_ShowOfflineEarning(float seconds, float money) {
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIShowOfflineEarning<QZPfUIShowOfflineEarningBase>(nullptr) : nullptr;
  if (!window) return nullptr;
  window->set_Money(money);
  // The window grants nothing: its collect button pays exactly what it shows.
  tb::Handle<QZPfUIShowOfflineEarningBase> shown = window;
  // The callback holds a handle rather than the bare pointer and checks it, because the claim
  // comes long after this method has returned.
  window->OnButtonClaim = On<>(&_task, [shown] {
    ArchiveManager* archive = Archive();
    if (!archive || !shown) return;
    ArchiveItems& items = archive->Items();
    items.SetMoney(items.Money() + shown->Money());
    archive->SaveArchiveItems();
    BroadcastMoney(items);
  });
  // Leaving by the exit button pays nothing.
  window->OnButtonExit = On<>(&_task, [] {});
  window->ShowUI(true, true);
  window->SetProgressTargetTime(seconds, Define::MaximumTimeForOfflineIncome);
  return window;
}

void BuildTaskEarning::_StampLastActiveTime() {
  ArchiveManager* archive = Archive();
  ArchiveMapStatus* map = archive ? archive->MapStatus() : nullptr;
  if (!map) return;
  // The new time is only set in memory until the save that follows. The HUD also calls this before
  // it loads the showroom.
  map->SaveLastActiveTimeToNow();
  archive->SaveArchiveMapStatus();
}
