/*
 * Shows the finished figure for a set time, during which the player can turn it and tap to speed
 * it up, then completes the task as a success unless ad capture mode is on. Input is bound on
 * awake, opened at the start and closed on completion. Taps and frames meet in
 * GameState::TimeScaleForCurrentTap: a tap sets the fast value, _Update returns it to normal after
 * a time without taps, and both then refresh the figure's animation speed.
 */
#include "level/QZTaskMyGameBaseShowBlockFinish.h"

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZLevelMapMyGame.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZStageBase.h"
#include "level/TaskFigureControl.h"

REGISTER_COMPONENT(QZTaskMyGameBaseShowBlockFinish);

using Task = QZTaskMyGameBaseShowBlockFinish;

void Task::Describe(tb::Fields<Task>& f) {
  f.Inherit<QZTaskBase>()
      .Add("_map", &Task::_map)
      .Add("_showSuccessEffect", &Task::_showSuccessEffect)
      .Add("_durationShowFinish", &Task::_durationShowFinish)
      .Add("_rotationSpeed", &Task::_rotationSpeed);
}

QZPfBlockBuilderBase* Task::_Builder() const { return _map ? _map->BlockBuilder() : nullptr; }

void Task::_MyAwake() {
  QZTaskBase::_MyAwake();
  if (!_map) return;
  _inputHandler = GetComponent<QZInputHandlerTap>();
  if (!_inputHandler) return;
  _inputHandler->OnTap = tb::Callback<tb::Vec3>(this, [this](tb::Vec3 p) { _OnTap(p); });
  _inputHandlerSwipe = GetComponent<QZInputHandlerSwipeLeftRight>();
  if (!_inputHandlerSwipe) return;
  _inputHandlerSwipe->OnSwipe =
      tb::Callback<bool, float, float>(this, [this](bool touched, float h, float dt) { _OnSwipe(touched, h, dt); });
  // Swipes are off through the prepare phase; CoroutineStartTask opens the input as a whole.
  _inputHandlerSwipe->SetEnabled(false);
}

void Task::TaskAwake() {
  const QZStageBase* stage = ParentStage.Get();
  _parentLevel = stage ? dynamic_cast<QZLevelMapMyGame*>(stage->ParentLevel.Get()) : nullptr;
}

tb::Routine Task::CoroutinePrepareTask() {
  co_await QZTaskBase::CoroutinePrepareTask();
  if (QZPfBlockBuilderBase* builder = _Builder()) {
    builder->SetAnimationSpeed(builder->PlayBlockAnimation ? 5.0f : 0.0f);
    // Assigned directly and not through a subscription set, so it replaces the builder's previous
    // callback and CoroutineCompleteTask has to clear it by hand.
    builder->OnFireMoneyEvent = tb::Callback<>(this, [this] { _OnFireMoneyEvent(); });
  }
}

tb::Routine Task::CoroutineStartTask() {
  co_await QZTaskBase::CoroutineStartTask();
  _EnableAllInput(true);
  // Input is already open during this wait. With a duration of 3 the effect and the completion
  // follow after 3 s, with 0 or less at once.
  if (_durationShowFinish > 0.0f) co_await tb::WaitSeconds(_durationShowFinish);
  if (_showSuccessEffect && _map) _map->ShowSuccessEffect();
  // The last argument marks the task as finished, which lets the base play the finish camera. In
  // capture mode the figure simply stays up.
  if (!Define::DebugADVideoCaptureMode) InvokeTaskComplete(0.0f, true, true);
}

tb::Routine Task::CoroutineCompleteTask(bool bTaskSuccess) {
  // InvokeTaskComplete has switched off just the one handler the base holds; this closes tap and
  // swipe together.
  _EnableAllInput(false);
  if (QZPfBlockBuilderBase* builder = _Builder()) builder->OnFireMoneyEvent = {};
  co_await QZTaskBase::CoroutineCompleteTask(bTaskSuccess);
}

void Task::_MyUpdate() { _Update(tb::Time::deltaTime()); }

void Task::_Update(float deltaTime) {
  if (!IsTaskStarted()) return;
  _elapsedFromLastTap += deltaTime;
  // The counter is not cleared here, so past the limit the normal speed is set again every frame
  // until the next tap.
  if (_elapsedFromLastTap >= Define::TapDurationForWheelRotation) {
    GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedNormal;
    _RefreshBlockAnimationSpeed();
  }
}

void Task::_OnTap(const tb::Vec3& /*position*/) {
  if (!_inputHandler || !_inputHandler->GetEnabled()) return;
  GameState::TimeScaleForCurrentTap = Define::WheelRotationSpeedFast;
  _RefreshBlockAnimationSpeed();
  // Restarts the count, so tapping at intervals shorter than the limit holds the fast speed
  // without a break.
  _elapsedFromLastTap = 0.0f;
}

void Task::_OnSwipe(bool touched, float horizontal, float deltaTime) {
  if (touched) TaskFigureControl::TurnFigure(_map.Get(), _rotationSpeed, horizontal, deltaTime);
}

void Task::_RefreshBlockAnimationSpeed() { TaskFigureControl::RefreshBlockAnimationSpeed(_map.Get()); }

void Task::_EnableAllInput(bool bEnable) {
  TaskFigureControl::EnableAllInput(_inputHandler.Get(), _inputHandlerSwipe.Get(), _map.Get(), bEnable);
}
