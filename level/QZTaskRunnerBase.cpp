/*
 * Eases a follow object toward the runner plus an offset measured once at awake, and ties that
 * object to the task's phases. The per-frame update moves the object in whatever phase the task
 * is; the start phase hands it to the camera manager and turns the gesture handler on, and the
 * finish action and completion undo these two. The remaining phases go straight to the base task.
 */
#include "level/QZTaskRunnerBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/MyHelper.h"
#include "level/ControllerGame.h"
#include "level/LevelHub.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZLevelMapBase.h"
#include "level/QZStageBase.h"
#include "managers/VirtualCameraManager.h"

REGISTER_COMPONENT(QZTaskRunnerBase);

void QZTaskRunnerBase::_MyAwake() {
  QZPfRunnerBase* runner = _runner.Get();
  if (!runner) return;
  runner->ParentTask = this;
  tb::Transform* follow = _cameraFollowObject.Get();
  if (!follow) return;
  _inputHandlerBase = GetComponent<QZInputHandlerBase>();
  if (!_inputHandlerBase) return;
  // The finish line is optional: without one the callback is skipped and the camera offset is
  // still recorded below.
  if (QZPfFinishLine* line = _finishLine.Get())
    line->OnFinishLine = {this, [this](QZPfFinishLine* l) { _OnFinishLineInternal(l); }};
  _offsetCamera = follow->position() - runner->Position();
  _targetCameraFollower = follow->position();
  _runnerBeginPosition = runner->Position();
}

void QZTaskRunnerBase::_MyUpdate() {
  const QZPfRunnerBase* runner = _runner.Get();
  if (!runner) return;
  // The target is refreshed before the follow object is checked, so TargetCameraFollower() stays
  // current without one.
  _targetCameraFollower = runner->Position() + _offsetCamera;
  tb::Transform* follow = _cameraFollowObject.Get();
  if (!follow) return;
  // Clamping to 0..1 keeps the step from overshooting: with f = 0.25 and a gap of 4 units, the
  // object moves 1 and leaves 3.
  const float f = std::clamp(MyHelper::DampenFactor(2.0f, tb::Time::deltaTime()), 0.0f, 1.0f);
  const tb::Vec3 from = follow->position();
  follow->set_position(from + (_targetCameraFollower - from) * f);
}

tb::Routine QZTaskRunnerBase::CoroutineInitialCamera() { co_await QZTaskBase::CoroutineInitialCamera(); }

tb::Routine QZTaskRunnerBase::CoroutinePrepareTask() { co_await QZTaskBase::CoroutinePrepareTask(); }

tb::Routine QZTaskRunnerBase::CoroutinePlayCamera(bool waitUntilCameraFinish) {
  co_await QZTaskBase::CoroutinePlayCamera(waitUntilCameraFinish);
}

tb::Routine QZTaskRunnerBase::CoroutineStartTask() {
  co_await QZTaskBase::CoroutineStartTask();
  // Stage, level and controller may each be missing; the manager then gets a null camera.
  const QZStageBase* stage = ParentStage.Get();
  const QZLevelMapBase* level = stage ? stage->ParentLevel.Get() : nullptr;
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  if (VirtualCameraManager* cameras = LevelHub::Get(&Managers::VirtualCamera))
    cameras->BeginFollowing(_cameraFollowObject.Get(), controller ? controller->MyCamera() : nullptr);
  if (QZInputHandlerBase* handler = _inputHandlerBase.Get()) handler->SetEnabled(true);
}

tb::Routine QZTaskRunnerBase::_CoroutineFinishAction(bool bTaskFinish, bool bSuccess) {
  if (VirtualCameraManager* cameras = LevelHub::Get(&Managers::VirtualCamera)) cameras->StopFollowing();
  co_await QZTaskBase::_CoroutineFinishAction(bTaskFinish, bSuccess);
}

tb::Routine QZTaskRunnerBase::CoroutineCompleteTask(bool bTaskSuccess) {
  // Off before the base completion is awaited, so the handler is not left on while that runs.
  if (QZInputHandlerBase* handler = _inputHandlerBase.Get()) handler->SetEnabled(false);
  co_await QZTaskBase::CoroutineCompleteTask(bTaskSuccess);
}

tb::Routine QZTaskRunnerBase::CoroutineCompleteCamera() { co_await QZTaskBase::CoroutineCompleteCamera(); }
