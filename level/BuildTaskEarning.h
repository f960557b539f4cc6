// The money side of the build task: taps that speed the figure up, the
// figure's money ticks, the income upgrade, the two timed boosters with their
// countdown and shop window, and the earnings of the time the game was away.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/VectorTypes.h"
#include "level/QZPfUIWindowBoosterShopBase.h"

class QZPfUIShowOfflineEarningBase;
class QZPfUIWindowShopButtonBase;
class QZTaskMyGameBaseClickAndInstall;

class BuildTaskEarning {
 public:
  explicit BuildTaskEarning(QZTaskMyGameBaseClickAndInstall& task) : _task(task) {}

  QZPfUIWindowBoosterShopBase* WindowBoosterShop() const { return _windowBoosterShop.Get(); }
  float ElapsedFromLastTap() const { return _elapsedFromLastTap; }
  // The tap hint waits for five seconds without a tap from now on.
  void RestartTapHintWait() { _elapsedFromLastTapForTutorial = 0.0f; }

  void _OnTap(const tb::Vec3& position);
  void _OnSwipe(bool touched, float horizontal, float deltaTime);
  void _OnFireMoneyEvent();
  void _RefreshBlockAnimationSpeed();
  bool _IsAutoTapActive() const;
  bool _IsSpeedUpActive() const;
  void _UpgradeLevelIncome(bool bFree);
  void _Update(float deltaTime);

  // ---- Boosters ----
  void UseBoosterAutoTap(bool bFree, float boosterTime);
  void UseBoosterSpeedUp(bool bFree, float boosterTime);
  void _UpdateForBooster(float deltaTime);
  void _ShowWindowBoosterShop();
  void _PurchaseBoosterAutoTap(bool bFree);
  void _PurchaseBoosterSpeedUp(bool bFree);
  void _OnButtonByBoosterDailyBonus(QZPfUIWindowShopButtonBase* button);

  // ---- Offline earnings ----
  bool _ProcessOfflineEarning();
  // The offline-earnings window with its amount; null without one in the pool.
  QZPfUIShowOfflineEarningBase* _ShowOfflineEarning(float seconds, float money);
  void _StampLastActiveTime();

 private:
  void _AfterBoosterPurchase();

  QZTaskMyGameBaseClickAndInstall& _task;
  tb::Handle<QZPfUIWindowBoosterShopBase> _windowBoosterShop;
  float _elapsedFromLastTap = 9999999.0f;
  float _elapsedFromLastTapForTutorial = 9999999.0f;
};
