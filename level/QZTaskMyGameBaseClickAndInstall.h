// The build task: runs one build level from the first tap to the finished
// figure. It sits on the task object of a level template beside its tap and
// swipe handlers and the installer. The player earns by tapping the figure
// (its money ticker pays every tick), buys pieces onto the merge board and
// merges them, and as soon as the board covers the goal of the next part the
// task collects those pieces into draggable copies of that part; when every
// copy is installed the part shows, and at 100 % the figure's finish action
// plays and the task completes. Around that: the income upgrade, the two
// timed boosters, rewarded videos and tickets, the shop and booster shop with
// their daily bonuses, the gem and intermediate bonuses, offline earnings and
// the tutorials. Nearly all state lives in the save archives.
//
// The HUD is reached through QZPfUIMenuPlayingBase (its 14 actions are set
// while the task runs and cleared when it completes, leaves for the
// showroom or is destroyed), windows through the pool's interface bases, ads
// through ADManagerBase. Every callback handed out is bound to the task, so
// none outlives it.
#pragma once

#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Routine.h"
#include "foundation/DescriptorElement.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIImageGuideBase.h"
#include "level/QZPfUITutorialDragAndDropBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUITutorialTapBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZTaskBase.h"
#include "managers/QZRewardElement.h"

class QZPfBlockPiece;
class QZPfUIMenuPlayingBase;
class QZPfUIShowOfflineEarningBase;
class QZPfUIWindowShopButtonBase;
class QZProgressLevelItemBase;

class QZTaskMyGameBaseClickAndInstall : public QZTaskBase {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using QZShopItem = DescriptorElement::QZShopItem;
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;
  using PieceGoal = QZPfBlockBuilderBase::PieceGoal;
  using PartList = std::vector<tb::Handle<QZBlockPartBase>>;

  // Timings of a collection: pieces leave the board, wait, fly to the drop
  // point, the copies appear, the flown pieces go back to their pool.
  static constexpr float kCollectLiftWait = 0.5f;
  static constexpr float kCollectFlyDuration = 0.25f;

  // ---- What an automatic player or a test reads ----
  // The board's pieces are the status archive's retained pieces (position ->
  // level, ArchiveStatus::GetAllRetainedBlockPiece) shown on Map()->MergeBoard();
  // merges go through the board's drag handler; pieces are bought through the
  // HUD's OnButtonAddBlockByMoney and the income through OnButtonIncomeByMoney.
  QZPfEnvironmentBase* Map() const { return _map.Get(); }
  QZInstallByDragAndDrop* Installer() const { return _installByDragAndDrop.Get(); }
  QZInputHandlerTap* TapHandler() const { return _inputHandler.Get(); }
  QZInputHandlerSwipeLeftRight* SwipeHandler() const { return _inputHandlerSwipe.Get(); }
  // The goal of the next part (piece level -> count); null before the first
  // goal and once the figure is complete.
  const PieceGoal* CurrentGoal() const;
  // Pieces are being lifted off the board and turned into copies.
  bool IsCollectionPending() const { return _collecting.Running(); }
  // Copies of the next part wait to be installed (the installer's drag mode).
  bool IsWaitingForInstall() const;
  // The copies still waiting, in the order they were made.
  PartList CopiesToInstall() const;
  // The place on the figure where a copy installs; null when unknown.
  QZBlockPartBase* PlaceOf(const QZBlockPartBase* copy) const;
  // Where collected pieces fly and new copies appear.
  tb::Vec3 DropPosition() const;
  // Prices of the next piece and of the next income level, at this moment.
  float PieceCost() const;
  float IncomeUpgradeCost() const;
  // Whether a piece could be bought now (space on the board, money, no copies out).
  bool CanBuyPiece() const;
  // The figure is complete and its finish action or completion is under way.
  bool IsFigureComplete() const;
  bool IsCompleting() const { return _completing; }
  // The HUD the actions are set on; null without one.
  QZPfUIMenuPlayingBase* MenuPlaying() const;

  // ---- Open windows, guides and hints (null when none) ----
  QZPfUIWindowShopBase* WindowShop() const { return _windowShop.Get(); }
  QZPfUIWindowBoosterShopBase* WindowBoosterShop() const { return _windowBoosterShop.Get(); }
  QZPfUIImageGuideBase* GuideImage() const { return _uiGuideImage.Get(); }
  QZPfUITutorialTapBase* TutorialTapFast() const { return _tutorialTapFast.Get(); }
  QZPfUITutorialDragAndDropBase* TutorialDragAndDropBlock() const { return _tutorialDragAndDropBlock.Get(); }
  QZPfUITutorialDragAndDropBase* TutorialMergeBlockPiece() const { return _tutorialMergeBlockPiece.Get(); }
  // The one reverse-mask tutorial that may be up at a time.
  QZPfUITutorialReverseMaskBase* TutorialMask() const { return _tutorialMask.Get(); }
  float ElapsedFromLastTap() const { return _elapsedFromLastTap; }

  // ---- Engine callbacks and framework phases ----
  void _MyAwake() override;
  void _MyStart() override { QZTaskBase::_MyStart(); }
  void _MyUpdate() override;
  void TaskAwake() override;
  tb::Routine CoroutinePrepareTask() override;
  tb::Routine CoroutineStartTask() override;
  tb::Routine CoroutineCompleteTask(bool bTaskSuccess) override;
  void CleanupByLevelComplete() override;
  // Pause and quit stamp the last-active time; a resume may pay offline earnings.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Nothing of the HUD, the messenger or the builder keeps pointing here.

  // ---- Public operations ----
  void ShowHint(bool bFree);
  void UseBoosterAutoTap(bool bFree, float boosterTime);
  void UseBoosterSpeedUp(bool bFree, float boosterTime);

  // ---- HUD actions (what the 14 buttons do) ----
  void _OnUIMenuInventoryButtonClicked();
  void _OnUIMenuLevelProgressItem(QZProgressLevelItemBase* item);
  void _OnUIMenuIncomeByMoney();
  void _OnUIMenuIncomeByAD();
  void _OnUIMenuAddBlockByMoney();
  void _OnUIMenuAddBlockByAD();
  void _OnUIMenuBoosterAutoTap();
  void _OnUIMenuBoosterAddAutoTap() { _ShowWindowBoosterShop(); }
  void _OnUIMenuBoosterSpeedUp();
  void _OnUIMenuBoosterAddSpeedUp() { _ShowWindowBoosterShop(); }
  void _OnUIMenuPurchaseShop();
  void _OnUIMenuAddMoney();
  void _OnUIMenuAddGem();
  void _OnUIMenuAddVideoTicket();

  // ---- Earning ----
  void _OnTap(const tb::Vec3& position);
  void _OnSwipe(bool touched, float horizontal, float deltaTime);
  void _OnFireMoneyEvent();
  void _RefreshBlockAnimationSpeed();
  bool _IsAutoTapActive() const;
  bool _IsSpeedUpActive() const;
  void _UpgradeLevelIncome(bool bFree);
  void _UpdateForBooster(float deltaTime);
  void _Update(float deltaTime);
  void _ShowWindowBoosterShop();
  void _PurchaseBoosterAutoTap(bool bFree);
  void _PurchaseBoosterSpeedUp(bool bFree);
  void _OnButtonByBoosterDailyBonus(QZPfUIWindowShopButtonBase* button);

  // ---- Pieces, collecting, installing, completion ----
  void _AddBlockPiece(QZBlockPieceType type, bool bFree);
  void _RefreshSubSetGoalStatus();
  void _TryAddSubSetBlockAutomatically();
  void _AddBlockPart(bool bFree);
  void _OnDragAndDropComplete(bool success, QZBlockPartBase* drag, QZBlockPartBase* drop);
  void _OnDragBegin();
  void _OnDragEnd();
  void _OnBlockPieceMerged();
  void _OnBlockPieceTrashCanned();
  void _ShowNextBlockPart(bool ignoreEffect, bool showShakeEffect);
  void _TryProvideGemBonusInLevel(float completeness);
  void _TryToShowIntermediateBonus();
  void _OnIntermediateBonusClaimed(float bonus);
  void _OnCompleteBlockFinishAction(QZPfBlockBuilderBase* blockBuilder);

  // ---- Rewarded videos, shop, daily bonus ----
  void _OnRewardTrigger(QZRewardMainType main, QZRewardSubType sub, float value);
  void _ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value);
  void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main, QZRewardSubType sub, float value);
  void _ShowWindowShop(int category);
  void _OnPurchaseShopItemClicked(QZPfUIWindowShopButtonBase* button);
  void _HandlerPurchaseShopItemCoinPack(QZShopItem item);
  void _HandlerPurchaseShopItemVideoTicketPack(QZShopItem item);
  void _HandlePurchaseShopItemDailyBonus(QZShopItem item, bool bonusFromShop);
  void _OnForceMapChange(DescriptorElement::QZBlockType /*type*/) {}

  // ---- Offline earnings, tutorials ----
  bool _ProcessOfflineEarning();
  // The offline-earnings window with its amount; null without one in the pool.
  QZPfUIShowOfflineEarningBase* _ShowOfflineEarning(float seconds, float money);
  bool _ShowTutorialTapIfPossible();
  bool _ShowTutorialUpgradeIncomeLevel();
  bool _ShowTutorialAddBlockPieceIfPossible();
  bool _ShowTutorialTargetImageIfPossible();
  bool _ShowTutorialShowRoomIfPossible();
  bool _ShowTutorialMergeIfPossible();
  void _ShowTutorialDragAndDropIfPossible(QZBlockPartBase* drag, QZBlockPartBase* drop);

  static void Describe(tb::Fields<QZTaskMyGameBaseClickAndInstall>& f);

 private:
  void _RegisterUIMenuButtonHandler();
  void _RegisterGameEvent();
  void _Unsubscribe();
  void _EnableAllInput(bool bEnable);
  void _SetUpUILevelProgress();
  void _UpdateUILevelProgress(float completeness);
  void _UpdateUILevelProgressGemIcon();
  void _UpdateForShowroomButtonStatus(float deltaTime);
  void _StampLastActiveTime();
  void _RefreshHUDButtons();
  QZPfBlockBuilderBase* _Builder() const;
  // A reverse mask under the task unless one is up already; null otherwise.
  QZPfUITutorialReverseMaskBase* _CreateTutorialMask();
  void _CloseTutorialMask();
  void _ReturnTutorialDragAndDrop(tb::Handle<QZPfUITutorialDragAndDropBase>& hint);
  void _ReturnTutorialTap();
  void _ForgetGuideImage() { _uiGuideImage = nullptr; }
  tb::Routine _CoroutineAddSubSetBlock(std::vector<std::int32_t> spotsForSubSetBlock);
  tb::Routine _CoroutineProcessCompleteLevel(float delay);
  tb::Routine _CoroutineCheckTutorial();

  tb::Handle<QZPfEnvironmentBase> _map;
  tb::Handle<QZPfUIImageGuideBase> _uiGuideImage;
  float _rotationSpeed = 120.0f;
  tb::Handle<QZInputHandlerTap> _inputHandler;
  tb::Handle<QZInputHandlerSwipeLeftRight> _inputHandlerSwipe;
  tb::Handle<QZInstallByDragAndDrop> _installByDragAndDrop;
  float _elapsedFromLastTap = 9999999.0f;
  float _elapsedFromLastTapForTutorial = 9999999.0f;
  tb::Handle<QZLevelMapMyGame> _parentLevel;
  tb::Handle<QZPfUIWindowShopBase> _windowShop;
  tb::Handle<QZPfUIWindowBoosterShopBase> _windowBoosterShop;
  tb::Handle<QZPfUITutorialTapBase> _tutorialTapFast;
  tb::Handle<QZPfUITutorialDragAndDropBase> _tutorialDragAndDropBlock;
  tb::Handle<QZPfUITutorialDragAndDropBase> _tutorialMergeBlockPiece;
  tb::Handle<QZPfUITutorialReverseMaskBase> _tutorialMask;
  float _elapsedForShowroomButtonStatus = 0.0f;
  bool _gameEventsRegistered = false;
  bool _completing = false;
  tb::RoutineHandle _collecting;
  std::vector<tb::Handle<QZPfBlockPiece>> _flyingPieces;
  // The places on the figure of the copies handed to the installer.
  PartList _copyPlaces;
};
