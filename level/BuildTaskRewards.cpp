/*
 * Pays out money, gems, tickets, boosters and free pieces, and takes the gems or ticket they cost.
 * A rewarded video enters at _ShowRewardAD, which spends a ticket or plays an ad; both ways end in
 * _OnRewardVideoComplete, where the payout is made. Shop clicks go from the open window to a
 * handler by item kind, and a daily bonus that is not yet due turns into a rewarded video.
 * Balances live in the archive and follow one order: change, save, then broadcast, so listeners
 * find the stored value.
 */
#include "level/BuildTaskRewards.h"

#include <string>
#include <vector>

#include "blocks/QZPfMergeBoard.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/BuildTaskShared.h"
#include "level/LevelHub.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/IUIEffectCollectIcon.h"
#include "managers/IUIEffectToastMessage.h"

using namespace buildtask;

namespace {

// Whether the reward would change anything now: otherwise no ticket is spent and no video shown.
bool RewardApplies(QZRewardElement::QZRewardMainType main, float value, const QZPfEnvironmentBase* map) {
  using M = QZRewardElement::QZRewardMainType;
  ArchiveManager* archive = Archive();
  if (!archive) return false;
  switch (main) {
    case M::UpgradeIncomeLevel:
      // At the cap there is no further level to give, so the player keeps the ticket.
      return archive->Items().UpgradeLevelIncome < Define::MaxUpgradeLevelIncome;
    case M::AddBlockPiece:
      // Both the saved status and the live board must have room; a negative slot position counts
      // as a full board.
      return archive->Status().HasSpaceToAddBlockPiece() && map && map->MergeBoard() &&
             map->MergeBoard()->GetEmptySlotPosition() >= 0;
    case M::BoosterAutoClick:
    case M::BoosterSpeedUp:
    case M::CoinPack:
      // Boosters and coin packs carry their size in value, so zero or less would pay nothing.
      return value > 0.0f;
    case M::ThreeGemInResult:
    case M::ThreeGemInShop:
      return true;
    case M::None:
      break;
  }
  return false;
}

// A pack bought with gems: false (and the not-enough message) without enough gems.
bool PayGems(ArchiveItems& items, int price) {
  // A balance equal to the price is enough: 50 gems against a price of 50 pass and leave 0.
  if (items.Gem() < price) {
    if (Managers* hub = Managers::Instance()) hub->ShowMessageNotEnough(Define::TextNotEnoughGem);
    return false;
  }
  Sound(&AudioManager::PlaySfxUpgraded);
  // Only the balance in memory changes here. The caller saves once it has added the goods, so that
  // price and goods are stored together, and then broadcasts.
  items.SetGem(items.Gem() - price);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- rewarded videos

void BuildTaskRewards::_OnRewardTrigger(QZRewardMainType main, QZRewardSubType sub, float value) {
  _ShowRewardAD(main, sub, value);
}

// Tries a video ticket first, then a loaded video, and otherwise shows a message. A reward that
// would change nothing ends here before any of the three.
void BuildTaskRewards::_ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value) {
  ArchiveManager* archive = Archive();
  if (Define::DebugIgnoreAdvertisementReward || !archive || !RewardApplies(main, value, _task.Map())) return;
  ArchiveItems& items = archive->Items();
  if (items.VideoTicket() >= 1) {
    // The ticket is stored as spent before the payout runs. The payout then takes the same path as
    // a video watched to its end, with both flags true.
    items.SetVideoTicket(items.VideoTicket() - 1);
    archive->SaveArchiveItems();
    Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
    _OnRewardVideoComplete(true, true, main, sub, value);
    return;
  }
  ADManagerBase* ad = LevelHub::Get(&Managers::AD);
  if (ad && ad->IsRewardLoaded()) {
    ad->ShowRewardVideo(
        std::string(to_string(main)), main, sub, value,
        ADManagerBase::RewardCallback(&_task, [this](bool s, bool c, QZRewardMainType m, QZRewardSubType su, float v) {
          // The payout uses the reward and value handed to the callback, not copies captured when
          // the video was started.
          _OnRewardVideoComplete(s, c, m, su, v);
        }));
    return;
  }
  // Neither ticket nor video is at hand: the player gets a red message, and nothing is paid or
  // kept for later.
  ObjectPoolManager* pool = Pool();
  if (auto* toast = pool ? pool->PopupUIEffectToastMessage<IUIEffectToastMessage>(nullptr) : nullptr) {
    toast->set_FontSize(Define::FontSizeNoAD);
    toast->set_TextColor(tb::Color(1.0f, 0.0f, 0.0f, 1.0f));
    toast->SetPositionToCenter();
    toast->set_Message(std::string(Define::TextMsgFailedToShowVideoAD));
    toast->StartEffect(0.0f);
  }
}

// Both flags must be set, so a video that was shown but not completed pays nothing. The branches
// that change balances here save and broadcast themselves; the others leave that to the part they
// call.
void BuildTaskRewards::_OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main,
                                              QZRewardSubType /*sub*/, float value) {
  ArchiveManager* archive = Archive();
  if (!bSuccess || !bComplete || !archive) return;
  ArchiveItems& items = archive->Items();
  switch (main) {
    case QZRewardMainType::UpgradeIncomeLevel:
      _task.Earning()._UpgradeLevelIncome(true);
      break;
    case QZRewardMainType::AddBlockPiece:
      _task.Pieces()._AddNextBlockPiece(true);
      break;
    case QZRewardMainType::BoosterAutoClick:
      _task.Earning().UseBoosterAutoTap(true, value);
      break;
    case QZRewardMainType::BoosterSpeedUp:
      _task.Earning().UseBoosterSpeedUp(true, value);
      break;
    case QZRewardMainType::CoinPack:
      if (value > 0.0f) {
        items.SetMoney(items.Money() + value);
        archive->SaveArchiveItems();
        BroadcastMoney(items);
      }
      break;
    case QZRewardMainType::ThreeGemInResult:
    case QZRewardMainType::ThreeGemInShop:
      // The amount is fixed at three and value is ignored, which is why the daily bonus can pass 0
      // for it.
      items.SetGem(items.Gem() + 3);
      archive->SaveArchiveItems();
      BroadcastGem();
      if (QZPfUIWindowBoosterShopBase* window = _task.WindowBoosterShop()) window->RefreshUI();
      break;
    case QZRewardMainType::None:
      break;
  }
}

// ---------------------------------------------------------------- shop and daily bonus

void BuildTaskRewards::_ShowWindowShop(int category) {
  // One shop window at a time: the handle stays set until the exit callback below clears it, and
  // further requests are dropped meanwhile.
  if (_windowShop) return;
  ObjectPoolManager* pool = Pool();
  auto* window = pool ? pool->PopupUIWindowShop<QZPfUIWindowShopBase>(nullptr) : nullptr;
  if (!window) return;
  _windowShop = window;
  window->ShowShopCategory(category);
  window->OnShopItemClicked = On<QZPfUIWindowShopButtonBase*>(
      &_task, [this](QZPfUIWindowShopButtonBase* button) { _OnPurchaseShopItemClicked(button); });
  window->OnWindowExit = On<>(&_task, [this] { _windowShop = nullptr; });
}

void BuildTaskRewards::_RefreshWindowShop() {
  if (QZPfUIWindowShopBase* window = _windowShop.Get()) window->RefreshUI();
}

void BuildTaskRewards::_OnPurchaseShopItemClicked(QZPfUIWindowShopButtonBase* button) {
  if (!button) return;
  const QZShopItem item = button->ShopItemType();
  // An item of any other kind is ignored. The true in the last branch selects the shop's own bonus
  // timer rather than the booster shop's.
  if (DescriptorElement::IsShopItemCoinPack(item))
    _HandlerPurchaseShopItemCoinPack(item);
  else if (DescriptorElement::IsShopItemVideoTicketPack(item))
    _HandlerPurchaseShopItemVideoTicketPack(item);
  else if (item == QZShopItem::BonusDaily)
    _HandlePurchaseShopItemDailyBonus(item, true);
}

void BuildTaskRewards::_HandlerPurchaseShopItemCoinPack(QZShopItem item) {
  ArchiveManager* archive = Archive();
  int gem = 0;
  int gold = 0;
  // The lookup fills gem and gold; when it fails, the method ends before a gem is touched.
  if (!archive || !DescriptorElement::GetShopPriceForCoinPack(item, gem, gold)) return;
  ArchiveItems& items = archive->Items();
  if (!PayGems(items, gem)) return;
  // For a pack of 500 gold at 80 gems, a player with 100 gems is left with 20 and gains 500 money,
  // and the one save below stores both.
  items.SetMoney(items.Money() + static_cast<float>(gold));
  archive->SaveArchiveItems();
  BroadcastGem();
  BroadcastMoney(items);
  _RefreshWindowShop();
}

void BuildTaskRewards::_HandlerPurchaseShopItemVideoTicketPack(QZShopItem item) {
  ArchiveManager* archive = Archive();
  int gem = 0;
  int tickets = 0;
  if (!archive || !DescriptorElement::GetShopPriceForVideoTicket(item, gem, tickets)) return;
  ArchiveItems& items = archive->Items();
  if (!PayGems(items, gem)) return;
  // Same order as for the coin pack: price taken, goods added, one save, then the events.
  items.SetVideoTicket(items.VideoTicket() + tickets);
  archive->SaveArchiveItems();
  BroadcastGem();
  Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
  _RefreshWindowShop();
}

void BuildTaskRewards::_HandlePurchaseShopItemDailyBonus(QZShopItem item, bool bonusFromShop) {
  ArchiveManager* archive = Archive();
  if (!archive) return;
  ArchiveStatus& status = archive->Status();
  const tb::DateTime now = tb::DateTime::UtcNow();
  // A reference into the saved status, so the assignment to next further down changes the timer of
  // the place the claim came from and leaves the other alone.
  tb::DateTime& next = bonusFromShop ? status.NextDailyBonusTimeInShop : status.NextDailyBonusTimeInBoosterShop;
  // Before the due time the three-gem video is offered instead and the timer stays as it is. A
  // claim at exactly the due time already counts as due.
  if (now < next) {
    _ShowRewardAD(QZRewardMainType::ThreeGemInShop, QZRewardSubType::None, 0.0f);
    return;
  }
  if (item != QZShopItem::BonusDaily) return;
  Sound(&AudioManager::PlaySfxUpgraded);
  ArchiveItems& items = archive->Items();
  items.SetGem(items.Gem() + DescriptorElement::GetRewardOfDailyBonus(item));
  archive->SaveArchiveItems();
  // The day runs from this claim, not from the old due time: claimed at 18:00 UTC, the bonus is
  // due again at 18:00 the next day, and missed days do not add up.
  next = now.AddDays(1.0);
  archive->SaveArchiveStatus();
  BroadcastGem();
  if (bonusFromShop) _RefreshWindowShop();
}

// ---------------------------------------------------------------- bonuses on the way

void BuildTaskRewards::_TryProvideGemBonusInLevel(float completeness) {
  ArchiveManager* archive = Archive();
  // This is called after each newly opened part, so 0.5, 0.6 and 0.7 all pass the threshold; the
  // saved mark checked below lets only the first of them pay.
  if (!archive || completeness < 0.5f || Define::DebugIgnoreAdvertisementReward) return;
  const int level = VirtualLevelIndex();
  ArchiveStatus& status = archive->Status();
  if (status.IsLevelGemBonusExist(level, 0)) return;
  // The mark is stored before the gem is given, so an interruption between the two saves cannot
  // lead to a second gem for the level.
  status.AddLevelGemBonus(level, 0);
  archive->SaveArchiveStatus();
  ArchiveItems& items = archive->Items();
  items.SetGem(items.Gem() + 1);
  archive->SaveArchiveItems();
  QZPfUIMenuPlayingBase* menu = _task.MenuPlaying();
  ObjectPoolManager* pool = Pool();
  // The gem is already in the archive; the icon is only its display, and its callback brings the
  // sound, the vibration and the gem event.
  if (auto* icon = pool && menu ? pool->PopupUIEffectCollectIcon<IUIEffectCollectIcon>(nullptr) : nullptr) {
    icon->SetPositionInWorld(menu->GetLevelProgressGemIconPosition(0));
    icon->ShowEffect(menu->GetMoneyIconPosition(), 1.5f, On<>(&_task, [this] {
                       Sound(&AudioManager::PlaySfxJewelRewarded);
                       Vibrate(&HapticManager::HapticsJewelRewarded);
                       // The menu is fetched again because it may be gone by the time the callback
                       // runs.
                       if (QZPfUIMenuPlayingBase* hud = _task.MenuPlaying()) hud->ShowMoneyEarningEffect();
                       BroadcastGem();
                     }));
  }
  _task.Hud()._UpdateUILevelProgressGemIcon();
}

void BuildTaskRewards::_TryToShowIntermediateBonus() {
  ArchiveManager* archive = Archive();
  QZPfBlockBuilderBase* builder = _task.Builder();
  if (!GameState::ABTestShowInterstitialWithBonus || !archive || !builder) return;
  std::vector<std::int32_t> bonusCounts;
  int index = -1;
  const int total = GameState::CurrentLevelTotalBlockPartCount;
  // Besides the amount, the call fills bonusCounts and index, which the popup needs to show the
  // bonus among the others. An amount of zero or less means that no bonus is due at this part
  // count.
  const float bonus = UmbNumberBalancing::GetIntermediateBlockBonus(
      builder->BlockType(), archive->Status().OpenedBlockPartCount, total, bonusCounts, index);
  if (bonus <= 0.0f) return;
  ObjectPoolManager* pool = Pool();
  auto* popup = pool ? pool->PopupUIPopupMiddleBonus<QZPfUIPopupMiddleBonusBase>(nullptr) : nullptr;
  if (!popup) return;
  popup->set_Money(bonus);
  popup->set_Completeness(GameState::GetBlockCompleteness());
  // Showing the popup pays nothing; the money is added on the claim, in the amount the popup
  // reports.
  popup->OnButtonClaim = On<float>(&_task, [this](float amount) { _OnIntermediateBonusClaimed(amount); });
  popup->SetMiddleBonusInfo(total, bonusCounts, index);
  popup->ShowUI(true, true);
}

void BuildTaskRewards::_OnIntermediateBonusClaimed(float bonus) {
  ArchiveManager* archive = Archive();
  if (bonus <= 0.0f || !archive) return;
  ArchiveItems& items = archive->Items();
  items.SetMoney(items.Money() + bonus);
  archive->SaveArchiveItems();
  BroadcastMoney(items);
  ObjectPoolManager* pool = Pool();
  if (auto* coins = pool ? pool->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr) : nullptr)
    coins->ShowEffect(false, tb::Vec3(0.0f), true, bonus);
  // The ad comes last, when the money is already saved and announced.
  ShowInterstitial();
}
