/*
 * Ties the build level's phases to the collaborators that do the work. Input is bound on awake,
 * the level is found and the listeners are registered in TaskAwake, the play field and HUD are
 * filled in the prepare phase, and the start phase resumes the piece flow before it turns to
 * offline earnings and tutorials. Completion takes the same things down in front of the base's
 * finish: input, tutorial mask, listeners, then the playing UI. The play field, the parent level
 * and the save archive are the shared state behind these steps.
 */
#include "level/QZTaskMyGameBaseClickAndInstall.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/BuildTaskShared.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZStageBase.h"
#include "level/TaskFigureControl.h"

REGISTER_COMPONENT(QZTaskMyGameBaseClickAndInstall);

using Task = QZTaskMyGameBaseClickAndInstall;
using buildtask::Archive;
using buildtask::On;

namespace {
using RewardMessenger = Messenger<QZRewardElement::QZRewardMainType, QZRewardElement::QZRewardSubType, float>;

ControllerUI* UIOf(const QZLevelMapMyGame* level) {
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  return controller ? controller->UI() : nullptr;
}
}  // namespace

void Task::Describe(tb::Fields<Task>& f) {
  // Without its play field the task has no figure, board or goal to run.
  f.Inherit<QZTaskBase>().Add("_map", &Task::_map).Required().Add("_rotationSpeed", &Task::_rotationSpeed);
}

// Prices the level after the stored one: with UpgradeLevelIncome at 3 it asks for the cost of
// level 4. A result of 0 can also mean that there is no archive, not that the upgrade is free.
float Task::IncomeUpgradeCost() const {
  ArchiveManager* archive = Archive();
  return archive ? UmbNumberBalancing::CostOfUpgradeIncome(archive->Items().UpgradeLevelIncome + 1) : 0.0f;
}

// ---------------------------------------------------------------- set-up and phases

void Task::_MyAwake() {
  QZTaskBase::_MyAwake();
  // A missing part ends the wiring at that point, so the order counts: without a swipe handler the
  // installer is not looked up either, and Installer() returns null.
  if (!_map) return;
  _inputHandler = GetComponent<QZInputHandlerTap>();
  if (!_inputHandler) return;
  _inputHandler->OnTap = On<tb::Vec3>(this, [this](tb::Vec3 p) { _earning._OnTap(p); });
  _inputHandlerSwipe = GetComponent<QZInputHandlerSwipeLeftRight>();
  if (!_inputHandlerSwipe) return;
  _inputHandlerSwipe->OnSwipe =
      On<bool, float, float>(this, [this](bool touched, float h, float dt) { _earning._OnSwipe(touched, h, dt); });
  _inputHandlerSwipe->SetEnabled(false);
  _installByDragAndDrop = GetComponent<QZInstallByDragAndDrop>();
  if (!_installByDragAndDrop) return;
  _installByDragAndDrop->OnDragInstallComplete = On<bool, QZBlockPartBase*, QZBlockPartBase*>(
      this, [this](bool last, QZBlockPartBase* drag, QZBlockPartBase* drop) {
        _steps._OnDragAndDropComplete(last, drag, drop);
      });
  _installByDragAndDrop->OnDragBegin = On<>(this, [this] { _steps._OnDragBegin(); });
  _installByDragAndDrop->OnDragEnd = On<>(this, [this] { _steps._OnDragEnd(); });
}

void Task::TaskAwake() {
  const QZStageBase* stage = ParentStage.Get();
  // The stage hands over ParentStage in its own Awake, so the level is looked up in this later
  // call and not in _MyAwake. A level of another type leaves _parentLevel null and skips the rest,
  // the listeners included.
  _parentLevel = stage ? dynamic_cast<QZLevelMapMyGame*>(stage->ParentLevel.Get()) : nullptr;
  if (!_parentLevel) return;
  QZPfBlockBuilderBase* builder = Builder();
  if (builder && builder->IsOverrideDirectionalLight())
    if (ControllerGame* controller = _parentLevel->gameController())
      controller->SetLightRotation(builder->GetOverrideDirectionalLightRotation());
  _steps._ShowOpenedBlockParts();
  _hud._RegisterUIMenuButtonHandler();
  _RegisterGameEvent();
}

tb::Routine Task::CoroutinePrepareTask() {
  co_await QZTaskBase::CoroutinePrepareTask();
  if (ControllerUI* ui = UIOf(_parentLevel.Get()))
    ui->SetUIMode(ControllerUI::UIMode::Playing, false, 0.0f, tb::Ease::OutBack);
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->SetLevelProgressVisible(true);
  _hud._UpdateUILevelProgressGemIcon();
  ArchiveManager* archive = Archive();
  // The UI mode and the progress display are already set at this point; without a play field or an
  // archive no board is prepared.
  if (!_map || !archive) co_return;
  _map->Initialize();
  _map->OnBlockPieceMerged = On<>(this, [this] { _pieces._OnBlockPieceMerged(); });
  _map->OnBlockPieceTrashCanned = On<>(this, [this] { _pieces._OnBlockPieceTrashCanned(); });
  QZPfBlockBuilderBase* builder = Builder();
  // A figure without block animation gets speed 0; the start phase refreshes the speed again.
  if (builder) builder->SetAnimationSpeed(builder->PlayBlockAnimation ? 5.0f : 0.0f);
  _hud._SetUpUILevelProgress();
  // GameState is static and outlives the level, so an earlier figure's total stands until this
  // line; progress is read only after it.
  GameState::CurrentLevelTotalBlockPartCount = _map->GetTotalBlockPartCount();
  _hud._UpdateUILevelProgress(GameState::GetBlockCompleteness());
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) {
    menu->RefreshUIShowroomButtonStatus();
    menu->ShowInventoryButton(true);
  }
  // Comes last, so that restoring the board finds the merge callbacks and the progress display in
  // place.
  _pieces._RestoreBoard();
}

tb::Routine Task::CoroutineStartTask() {
  co_await QZTaskBase::CoroutineStartTask();
  _earning._RefreshBlockAnimationSpeed();
  if (QZPfUIMenuPlayingBase* menu = MenuPlaying()) menu->RefreshUIBoosterButtonStatus();
  // When the flow does not resume, the start ends here: no offline earnings, no new stamp and no
  // tutorial check.
  if (!_pieces._ResumeFlow()) co_return;
  // Must come before the stamp: after 600 s away, stamping first would leave an absence of about 0
  // s to pay for.
  _earning._ProcessOfflineEarning();
  _earning._StampLastActiveTime();
  StartRoutine(_tutorials._CoroutineCheckTutorial());
}

tb::Routine Task::CoroutineCompleteTask(bool bTaskSuccess) {
  // Input closes before anything else, since the base phase at the end may wait for the finish
  // camera and the figure must not react meanwhile.
  _EnableAllInput(false);
  // The result screen comes next: a mask left over it would take its taps.
  _tutorials._CloseTutorialMask();
  _Unsubscribe();
  if (ControllerUI* ui = UIOf(_parentLevel.Get()))
    ui->SetUIMode(ControllerUI::UIMode::None, false, 0.0f, tb::Ease::OutBack);
  co_await QZTaskBase::CoroutineCompleteTask(bTaskSuccess);
}

void Task::CleanupByLevelComplete() {
  QZTaskBase::CleanupByLevelComplete();
  if (_map) _map->Cleanup();
}

void Task::OnApplicationPause(bool paused) {
  // A pause stamps the time in any state, but a resume pays only while the task is started. Before
  // that the payment is left to CoroutineStartTask, and after completion there is none.
  if (paused)
    _earning._StampLastActiveTime();
  else if (IsTaskStarted())
    _earning._ProcessOfflineEarning();
}

void Task::OnApplicationQuit() { _earning._StampLastActiveTime(); }

// The base calls this every frame, before the start and after completion as well, so a check for a
// running task has to sit in the collaborators.
void Task::_MyUpdate() {
  const float dt = tb::Time::deltaTime();
  _hud._UpdateForShowroomButtonStatus(dt);
  _earning._UpdateForBooster(dt);
  _earning._Update(dt);
}

// ---------------------------------------------------------------- listeners and input

void Task::_RegisterGameEvent() {
  // Keeps a repeated TaskAwake from adding the listeners twice; _Unsubscribe clears the flag, so a
  // later registration works again.
  if (_gameEventsRegistered) return;
  _gameEventsRegistered = true;
  tb::Subscriptions& s = whileAlive();
  RewardMessenger::Subscribe(s, GameEvent::EVENT_REWARD_TRIGGER, this, &Task::_OnRewardTrigger);
  Messenger<DescriptorElement::QZBlockType>::Subscribe(s, GameEvent::EVENT_FORCE_MAP_CHANGE, this,
                                                       &Task::_OnForceMapChange);
  if (QZPfBlockBuilderBase* builder = Builder())
    s.Set(builder, builder->OnFireMoneyEvent, On<>(this, [this] { _earning._OnFireMoneyEvent(); }));
}

// Both sets go at once, on every way out of the task; the engine drops them
// too when the task is destroyed.
void Task::_Unsubscribe() {
  whileAlive().Drop();
  _gameEventsRegistered = false;
}

void Task::_EnableAllInput(bool bEnable) {
  TaskFigureControl::EnableAllInput(_inputHandler.Get(), _inputHandlerSwipe.Get(), _map.Get(), bEnable);
}
