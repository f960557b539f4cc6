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
// The task runs the level's phases and owns one collaborator per concern:
// the HUD wiring (BuildTaskHud), the money side and boosters
// (BuildTaskEarning), the piece flow with its BuildPhase (BuildTaskPieces:
// buying, merging, collecting; BuildTaskSteps: installing, the next step, the
// finish), rewards, shops and bonuses (BuildTaskRewards) and the tutorials
// (BuildTaskTutorials). They live and die with the task; every callback they
// hand out is bound to the task, so none outlives it. The HUD's 14 actions
// are set while the task runs and cleared when it completes, leaves for the
// showroom or is destroyed.
#pragma once

#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Routine.h"
#include "foundation/DescriptorElement.h"
#include "level/BuildPhase.h"
#include "level/BuildTaskEarning.h"
#include "level/BuildTaskHud.h"
#include "level/BuildTaskPieces.h"
#include "level/BuildTaskRewards.h"
#include "level/BuildTaskSteps.h"
#include "level/BuildTaskTutorials.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZTaskBase.h"
#include "managers/QZRewardElement.h"

class QZPfUIMenuPlayingBase;
class QZPfUIShowOfflineEarningBase;
class QZPfUIWindowShopButtonBase;

class QZTaskMyGameBaseClickAndInstall : public QZTaskBase {
 public:
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using QZShopItem = DescriptorElement::QZShopItem;
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;
  using PieceGoal = QZPfBlockBuilderBase::PieceGoal;
  using PartList = std::vector<tb::Handle<QZBlockPartBase>>;

  static constexpr float kCollectLiftWait = BuildTaskPieces::kCollectLiftWait;
  static constexpr float kCollectFlyDuration = BuildTaskPieces::kCollectFlyDuration;

  // ---- What an automatic player or a test reads ----
  // The board's pieces are the status archive's retained pieces (position ->
  // level, ArchiveStatus::GetAllRetainedBlockPiece) shown on Map()->MergeBoard();
  // merges go through the board's drag handler; pieces are bought through the
  // HUD's OnButtonAddBlockByMoney and the income through OnButtonIncomeByMoney.
  QZPfEnvironmentBase* Map() const { return _map.Get(); }
  QZInstallByDragAndDrop* Installer() const { return _installByDragAndDrop.Get(); }
  QZInputHandlerTap* TapHandler() const { return _inputHandler.Get(); }
  QZInputHandlerSwipeLeftRight* SwipeHandler() const { return _inputHandlerSwipe.Get(); }
  // Where the piece flow is.
  BuildPhase Phase() const { return _pieces.Phase(); }
  // The goal of the next part (piece level -> count); null before the first
  // goal and once the figure is complete.
  const PieceGoal* CurrentGoal() const { return _pieces.CurrentGoal(); }
  // Pieces are being lifted off the board and turned into copies, or are
  // still flying back to their pool.
  bool IsCollectionPending() const { return _pieces.IsCollectionPending(); }
  // Copies of the next part wait to be installed (the installer's drag mode).
  bool IsWaitingForInstall() const { return _pieces.IsWaitingForInstall(); }
  // The copies still waiting, in the order they were made.
  PartList CopiesToInstall() const { return _pieces.CopiesToInstall(); }
  // The place on the figure where a copy installs; null when unknown.
  QZBlockPartBase* PlaceOf(const QZBlockPartBase* copy) const { return _pieces.PlaceOf(copy); }
  // Where collected pieces fly and new copies appear.
  tb::Vec3 DropPosition() const { return _pieces.DropPosition(); }
  // Prices of the next piece and of the next income level, at this moment.
  float PieceCost() const { return _pieces.PieceCost(); }
  float IncomeUpgradeCost() const;
  // Whether a piece could be bought now (space on the board, money, no copies out).
  bool CanBuyPiece() const { return _pieces.CanBuyPiece(); }
  // The figure is complete and its finish action or completion is under way.
  bool IsFigureComplete() const { return BuildTaskPieces::IsFigureComplete(); }
  bool IsCompleting() const { return Phase() == BuildPhase::FinishingFigure; }
  // The HUD the actions are set on; null without one.
  QZPfUIMenuPlayingBase* MenuPlaying() const { return _hud.MenuPlaying(); }

  // ---- Open windows, guides and hints (null when none) ----
  QZPfUIWindowShopBase* WindowShop() const { return _rewards.WindowShop(); }
  QZPfUIWindowBoosterShopBase* WindowBoosterShop() const { return _earning.WindowBoosterShop(); }
  QZPfUIImageGuideBase* GuideImage() const { return _hud.GuideImage(); }
  QZPfUITutorialTapBase* TutorialTapFast() const { return _tutorials.TutorialTapFast(); }
  QZPfUITutorialDragAndDropBase* TutorialDragAndDropBlock() const { return _tutorials.TutorialDragAndDropBlock(); }
  QZPfUITutorialDragAndDropBase* TutorialMergeBlockPiece() const { return _tutorials.TutorialMergeBlockPiece(); }
  // The one reverse-mask tutorial that may be up at a time.
  QZPfUITutorialReverseMaskBase* TutorialMask() const { return _tutorials.TutorialMask(); }
  float ElapsedFromLastTap() const { return _earning.ElapsedFromLastTap(); }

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

  // ---- Operations, kept here for the callers of the task ----
  void ShowHint(bool bFree) { _steps.ShowHint(bFree); }
  void UseBoosterAutoTap(bool bFree, float boosterTime) { _earning.UseBoosterAutoTap(bFree, boosterTime); }
  void UseBoosterSpeedUp(bool bFree, float boosterTime) { _earning.UseBoosterSpeedUp(bFree, boosterTime); }
  void _OnTap(const tb::Vec3& position) { _earning._OnTap(position); }
  void _OnFireMoneyEvent() { _earning._OnFireMoneyEvent(); }
  void _OnButtonByBoosterDailyBonus(QZPfUIWindowShopButtonBase* button) {
    _earning._OnButtonByBoosterDailyBonus(button);
  }
  bool _ProcessOfflineEarning() { return _earning._ProcessOfflineEarning(); }
  QZPfUIShowOfflineEarningBase* _ShowOfflineEarning(float seconds, float money) {
    return _earning._ShowOfflineEarning(seconds, money);
  }
  void _AddBlockPiece(QZBlockPieceType type, bool bFree) { _pieces._AddBlockPiece(type, bFree); }
  void _TryAddSubSetBlockAutomatically() { _pieces._TryAddSubSetBlockAutomatically(); }
  void _OnCompleteBlockFinishAction(QZPfBlockBuilderBase* builder) { _steps._OnCompleteBlockFinishAction(builder); }
  void _ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value) {
    _rewards._ShowRewardAD(main, sub, value);
  }
  void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main, QZRewardSubType sub, float value) {
    _rewards._OnRewardVideoComplete(bSuccess, bComplete, main, sub, value);
  }
  void _HandlePurchaseShopItemDailyBonus(QZShopItem item, bool bonusFromShop) {
    _rewards._HandlePurchaseShopItemDailyBonus(item, bonusFromShop);
  }

  // ---- What the collaborators share ----
  BuildTaskHud& Hud() { return _hud; }
  BuildTaskEarning& Earning() { return _earning; }
  BuildTaskPieces& Pieces() { return _pieces; }
  BuildTaskRewards& Rewards() { return _rewards; }
  BuildTaskSteps& Steps() { return _steps; }
  BuildTaskTutorials& Tutorials() { return _tutorials; }
  QZLevelMapMyGame* ParentLevel() const { return _parentLevel.Get(); }
  QZPfBlockBuilderBase* Builder() const { return _map ? _map->BlockBuilder() : nullptr; }
  float RotationSpeed() const { return _rotationSpeed; }
  void _EnableAllInput(bool bEnable);
  // Drops the HUD actions and listeners at once, on every way out of the task.
  void _Unsubscribe();

  static void Describe(tb::Fields<QZTaskMyGameBaseClickAndInstall>& f);

 private:
  void _RegisterGameEvent();
  void _OnRewardTrigger(QZRewardMainType main, QZRewardSubType sub, float value) {
    _rewards._OnRewardTrigger(main, sub, value);
  }
  void _OnForceMapChange(DescriptorElement::QZBlockType /*type*/) {}

  tb::Handle<QZPfEnvironmentBase> _map;
  float _rotationSpeed = 120.0f;
  tb::Handle<QZInputHandlerTap> _inputHandler;
  tb::Handle<QZInputHandlerSwipeLeftRight> _inputHandlerSwipe;
  tb::Handle<QZInstallByDragAndDrop> _installByDragAndDrop;
  tb::Handle<QZLevelMapMyGame> _parentLevel;
  bool _gameEventsRegistered = false;
  BuildTaskHud _hud{*this};
  BuildTaskEarning _earning{*this};
  BuildTaskPieces _pieces{*this};
  BuildTaskRewards _rewards{*this};
  BuildTaskSteps _steps{*this};
  BuildTaskTutorials _tutorials{*this};
};
