/*
 * Drives a level as a chain of stages linked by callbacks. PrepareLevel attaches two handlers to
 * each stage, CoroutineStartLevel readies the first one, a stage's ready report starts it, and its
 * cleared report either readies the next stage or hands the result to the controller. The handlers
 * share _currentStageIndex and the global GameState::gameState, which goes to Prepare before a
 * stage is readied and to Playing when it starts. SetUpInitialParam has to come before
 * PrepareLevel, and PrepareLevel before the start, or no report reaches this level.
 */
#include "level/QZLevelMapBase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/UtilShuffler.h"
#include "level/ControllerGame.h"
#include "level/LevelHub.h"
#include "level/QZStageBase.h"
#include "level/TutorialOverlayBase.h"
#include "level/VirtualCamFreeLookHandler.h"
#include "managers/IEffectBurst.h"

REGISTER_COMPONENT(QZLevelMapBase);

void QZLevelMapBase::Describe(tb::Fields<QZLevelMapBase>& f) {
  f.Add("_tutorialTap", &QZLevelMapBase::_tutorialTap)
      .Add("_mapRoot", &QZLevelMapBase::_mapRoot)
      .Required()
      .Add("_cameraInitialLevel", &QZLevelMapBase::_cameraInitialLevel)
      .Add("_successEffectPositionRoot", &QZLevelMapBase::_successEffectPositionRoot)
      .Add("_stages", &QZLevelMapBase::_stages)
      .Required()
      .Add("_runnerPosition", &QZLevelMapBase::_runnerPosition);
}

void QZLevelMapBase::Awake() {
  _successEffectPositions.clear();
  if (const tb::Transform* root = _successEffectPositionRoot.Get())
    for (int i = 0; i < root->childCount(); ++i) _successEffectPositions.emplace_back(root->GetChild(i));
  // Required references, reported when the template loaded.
  if (!_mapRoot || _stages.empty()) return;
  // An early return here leaves the stages before the empty entry already pointing at this level.
  for (const auto& stage : _stages) {
    if (!stage) return;
    stage->ParentLevel = this;
  }
  if (TutorialOverlayBase* tutorial = _tutorialTap.Get()) tutorial->object()->SetActive(false);
  _MyAwake();
}

void QZLevelMapBase::Update() {
  // Only the Playing state counts, so the time a stage spends getting ready is left out of the
  // play time.
  if (GameState::gameState == GameState::State::Playing) GameState::PlayTimeInLevel += tb::Time::deltaTime();
  _MyUpdate();
}

void QZLevelMapBase::OnDestroy() {
  StopAllRoutines();
  _MyOnDestroy();
}

void QZLevelMapBase::SetUpInitialParam(ControllerGame* c) { _controller = c; }

ControllerGame* QZLevelMapBase::gameController() const { return _controller.Get(); }

VirtualCamFreeLookHandler* QZLevelMapBase::CameraInitialLevel() const { return _cameraInitialLevel.Get(); }

bool QZLevelMapBase::PrepareLevel() {
  const LevelManager* levels = LevelHub::Get(&Managers::Level);
  // Without a level manager the level counts as a normal one.
  const bool normal = !levels || levels->_currentPlayingLevelType() != VirtualLevels::LevelType::LevelBonus;
  ControllerGame* controller = _controller.Get();
  if (!controller) {
    tb::LogWarning("level " + object()->name() + ": prepared without a controller; nothing is prepared");
    return normal;
  }
  controller->SetCameraPosition(_cameraInitialLevel.Get(), true);
  for (const auto& handle : _stages) {
    QZStageBase* stage = handle.Get();
    if (!stage) continue;
    stage->PrepareStage();
    // Attached after PrepareStage, so these two handlers replace whatever the stage held before.
    stage->OnStageReadyComplete =
        tb::Callback<QZStageBase*>(this, [this](QZStageBase* s) { _OnStageReadyCompleted(s); });
    stage->OnStageCleared =
        tb::Callback<QZStageBase*, bool>(this, [this](QZStageBase* s, bool cleared) { _OnStageCompleted(s, cleared); });
  }
  GameState::gameState = GameState::State::Prepare;
  return normal;
}

// The inner routine is started on this component and not merely awaited in the caller's, so that
// StopAllRoutines in OnDestroy covers it.
tb::Routine QZLevelMapBase::CoroutineStartLevel() {
  const tb::RoutineHandle inner = StartRoutine(_CoroutineStartLevel());
  co_await inner;
}

tb::Routine QZLevelMapBase::_CoroutineStartLevel() {
  // Set before the stage is readied, so IsLevelStarted already holds if the stage reports back at
  // once.
  _levelStarted = true;
  _ReadyStage(_NextStageIndex(0));
  co_return;
}

// The index is stored before the stage is called, because _OnStageCompleted counts on from it and
// the report may come from inside that call. An index out of range is still stored and still sets
// Prepare, but readies nothing.
void QZLevelMapBase::_ReadyStage(int stageIndex) {
  _currentStageIndex = stageIndex;
  GameState::gameState = GameState::State::Prepare;
  if (stageIndex < 0 || stageIndex >= _StageCount()) return;
  if (QZStageBase* stage = _stages[static_cast<std::size_t>(stageIndex)].Get()) stage->HandleReadyStage();
}

// With the entries empty, A, empty, B, a search from 0 gives 1, from 2 gives 3, and from 4 gives
// 4, the stage count, which callers read as "no stage left". A negative start is treated as 0.
int QZLevelMapBase::_NextStageIndex(int from) const {
  int i = std::max(from, 0);
  while (i < _StageCount() && !_stages[static_cast<std::size_t>(i)]) ++i;
  return i;
}

void QZLevelMapBase::_OnStageReadyCompleted(QZStageBase* stage) {
  if (!stage) return;
  // Set before HandleStartStage, so that a stage failing during its own start can move the state
  // to GameOver without being overwritten here.
  GameState::gameState = GameState::State::Playing;
  stage->HandleStartStage();
  if (TutorialOverlayBase* tutorial = _tutorialTap.Get()) {
    // Decided at compile time; with the debug flag on, the hint is kept hidden at each stage
    // start.
    if constexpr (Define::DebugIgnoreTutorial) {
      tutorial->object()->SetActive(false);
    } else {
      tutorial->object()->SetActive(true);
      tutorial->StartTutorial();
    }
  }
}

void QZLevelMapBase::_OnStageCompleted(QZStageBase* stage, bool bStageSuccess) {
  if (!stage) return;
  // The finished stage is cleaned up first, whatever the result, so that its clean-up is over
  // before the next stage is readied or the controller hears of the end.
  stage->HandleCleanupByStageComplete();
  ControllerGame* controller = _controller.Get();
  if (bStageSuccess) {
    // With three stages, clearing index 1 gives 2 and readies it; clearing index 2 gives 3, which
    // equals the count, so the level has succeeded.
    const int next = _NextStageIndex(_currentStageIndex + 1);
    if (next < _StageCount())
      _ReadyStage(next);
    else if (controller)
      controller->ProcessSuccess(this);
  } else {
    if (controller) controller->ProcessFail(this);
    // Set after ProcessFail, so GameOver stands whatever state that call leaves, and it is set
    // without a controller too. The success branch leaves the state to the controller.
    GameState::gameState = GameState::State::GameOver;
  }
}

void QZLevelMapBase::Cleanup() {
  for (const auto& stage : _stages)
    if (stage) stage->HandleCleanupByLevelComplete();
  // Unused assets stay cached: the resource store frees templates itself.
}

void QZLevelMapBase::ShowLevelFinishEffect(bool bSuccess) {
  if (!_successEffectPositions.empty()) StartRoutine(_CoroutineShowLevelFinishEffect(bSuccess));
}

// Bursts an effect at every position in three passes, each in a newly shuffled order. The wait
// falls between positions, not between passes: four positions give 12 bursts over about 1.8 s, and
// the last burst of one pass shares its moment with the first of the next.
tb::Routine QZLevelMapBase::_CoroutineShowLevelFinishEffect(bool bSuccess) {
  // Positions are copied up front, so the waits below don't depend on the transforms staying
  // alive.
  std::vector<tb::Vec3> points;
  for (const auto& t : _successEffectPositions)
    if (t) points.push_back(t->position());
  for (int pass = 0; pass < 3; ++pass) {
    UtilShuffler::ShuffleList(points, 5);
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i > 0) co_await tb::WaitSeconds(0.2);
      // Looked up again after every wait, as the pool may have gone meanwhile; without it the
      // burst is skipped but the rhythm goes on.
      ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
      if (!pool) continue;
      // Both effects return themselves to their pool when done.
      IEffectBurst* effect = bSuccess ? pool->PopupEffectLevelSucceeded1<IEffectBurst>(nullptr)
                                      : pool->PopupEffectLevelFailed1<IEffectBurst>(nullptr);
      LevelHub::StartEffectAt(effect, points[i]);
    }
  }
}
