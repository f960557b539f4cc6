// What the build task trades video views and gems for: the rewarded videos
// with their payouts, the shop window with its coin and ticket packs, the
// daily bonuses, the level's gem bonus and the mid-build money bonus.
#pragma once

#include "engine/core/Object.h"
#include "foundation/DescriptorElement.h"
#include "level/QZPfUIWindowShopBase.h"
#include "managers/QZRewardElement.h"

class QZPfUIWindowShopButtonBase;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskRewards {
 public:
  using QZShopItem = DescriptorElement::QZShopItem;
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;

  explicit BuildTaskRewards(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  QZPfUIWindowShopBase* WindowShop() const { return _windowShop.Get(); }

  // ---- Rewarded videos ----
  void _OnRewardTrigger(QZRewardMainType main, QZRewardSubType sub, float value);
  void _ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value);
  void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main, QZRewardSubType sub, float value);

  // ---- Shop and daily bonus ----
  void _ShowWindowShop(int category);
  void _OnPurchaseShopItemClicked(QZPfUIWindowShopButtonBase* button);
  void _HandlerPurchaseShopItemCoinPack(QZShopItem item);
  void _HandlerPurchaseShopItemVideoTicketPack(QZShopItem item);
  void _HandlePurchaseShopItemDailyBonus(QZShopItem item, bool bonusFromShop);

  // ---- Bonuses on the way ----
  void _TryProvideGemBonusInLevel(float completeness);
  void _TryToShowIntermediateBonus();
  void _OnIntermediateBonusClaimed(float bonus);

 private:
  void _RefreshWindowShop();

  QZTaskMyGameBaseClickAndInstall& _task;
  tb::Handle<QZPfUIWindowShopBase> _windowShop;
};
