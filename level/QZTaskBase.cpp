/*
 * Supplies the default phases of a task: camera moves that a routine waits out, a started flag, a
 * repeating call-to-action timer and a completion report. Completion runs in two halves:
 * InvokeTaskComplete latches the task and starts a routine that raises OnTaskComplete, and
 * CoroutineCompleteTask later reads the endTask value which that routine stored, to decide whether
 * the finish camera plays. Moves find the level's camera through stage, level and controller, and
 * a missing link there gives a null camera controller.
 */
#include "level/QZTaskBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/LevelHub.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZLevelMapBase.h"
#include "level/QZStageBase.h"
#include "level/VirtualCamFreeLookHandler.h"

REGISTER_COMPONENT(QZTaskBase);

void QZTaskBase::Describe(tb::Fields<QZTaskBase>& f) {
  f.Add("_moveInitialCameraInstantly", &QZTaskBase::_moveInitialCameraInstantly)
      .Add("_cameraInitial", &QZTaskBase::_cameraInitial)
      .Add("_movePlayCameraInstantly", &QZTaskBase::_movePlayCameraInstantly)
      .Add("_cameraPlay", &QZTaskBase::_cameraPlay)
      .Add("_movePlayerDieCameraInstantly", &QZTaskBase::_movePlayerDieCameraInstantly)
      .Add("_cameraPlayerDie", &QZTaskBase::_cameraPlayerDie)
      .Add("_moveFinishActionCameraInstantly", &QZTaskBase::_moveFinishActionCameraInstantly)
      .Add("_cameraFinishAction", &QZTaskBase::_cameraFinishAction)
      .Add("_showCTAAtStart", &QZTaskBase::_showCTAAtStart)
      .Add("_maxShowCTACount", &QZTaskBase::_maxShowCTACount)
      .Add("_useForAccuracy", &QZTaskBase::_useForAccuracy);
}

void QZTaskBase::Awake() {
  _baseInputHandler = GetComponent<QZInputHandlerBase>();
  if (!_baseInputHandler) return;
  _MyAwake();
}

void QZTaskBase::Update() {
  // The timer counts only while the task is started and the game is playing; otherwise it keeps
  // its value and goes on from there.
  if (_isTaskStarted && GameState::gameState == GameState::State::Playing) {
    _playTimeForCallToAction += tb::Time::deltaTime();
    if (_playTimeForCallToAction >= Define::TimeForInvokeCallToAction) {
      ShowCallToActionTutorial(false);
      // Back to zero rather than down by the threshold, so the frame's overshoot is dropped.
      _playTimeForCallToAction = 0.0f;
    }
  }
  _MyUpdate();
}

VirtualCamFreeLookHandler* QZTaskBase::CameraInitial() const { return _cameraInitial.Get(); }
VirtualCamFreeLookHandler* QZTaskBase::CameraPlay() const { return _cameraPlay.Get(); }
VirtualCamFreeLookHandler* QZTaskBase::CameraFinishAction() const { return _cameraFinishAction.Get(); }
QZInputHandlerBase* QZTaskBase::BaseInputHandler() const { return _baseInputHandler.Get(); }

// Raises the callback on every call, even when the clamped value has not changed; 1.4 is stored
// and reported as 1.
void QZTaskBase::set_Accuracy(float value) {
  _accuracy = std::clamp(value, 0.0f, 1.0f);
  OnAccuracyChanged(this, _accuracy);
}

ControllerCamera* QZTaskBase::_CameraController() const {
  const QZStageBase* stage = ParentStage.Get();
  const QZLevelMapBase* level = stage ? stage->ParentLevel.Get() : nullptr;
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  return controller ? controller->MyCamera() : nullptr;
}

float QZTaskBase::_MoveCamera(VirtualCamFreeLookHandler* cam, bool moveInstant) const {
  if (!cam) return 0.0f;
  if (VirtualCameraManager* cameras = LevelHub::Get(&Managers::VirtualCamera))
    cameras->BeginNewCameraMove(cam, _CameraController(), moveInstant);
  return moveInstant ? 0.0f : cam->Duration();
}

tb::Routine QZTaskBase::CoroutineInitialCamera() {
  const float length = _MoveCamera(_cameraInitial.Get(), _moveInitialCameraInstantly);
  if (length > 0.0f) co_await tb::WaitSeconds(length);
}

tb::Routine QZTaskBase::CoroutinePlayCamera(bool waitUntilCameraFinish) {
  VirtualCamFreeLookHandler* cam = _cameraPlay.Get();
  if (!cam) co_return;
  _MoveCamera(cam, _movePlayCameraInstantly);
  float wait = 0.1f;
  if (waitUntilCameraFinish && !_movePlayCameraInstantly) wait = cam->Duration() + 0.1f;
  if (wait > 0.0f) co_await tb::WaitSeconds(wait);
}

tb::Routine QZTaskBase::CoroutineStartTask() {
  const QZStageBase* stage = ParentStage.Get();
  // Without a stage that has a level the task stays unstarted, and with it the call-to-action
  // timer stands still.
  if (stage && stage->ParentLevel) _isTaskStarted = true;
  co_return;
}

void QZTaskBase::InvokeTaskComplete(float delay, bool bSuccess, bool endTask) {
  if (_taskCompleted) return;
  if (QZInputHandlerBase* handler = _baseInputHandler.Get()) handler->SetEnabled(false);
  // Latched before the routine starts, so a second call during the waits is dropped together with
  // its delay and result.
  _taskCompleted = true;
  StartRoutine(_CoroutineReportComplete(delay, bSuccess, endTask));
}

tb::Routine QZTaskBase::_CoroutineReportComplete(float delay, bool bSuccess, bool endTask) {
  const float length = _MoveCamera(_cameraPlayerDie.Get(), _movePlayerDieCameraInstantly);
  // The waits add up: a camera move of 1.5 s and a delay of 0.5 s put the report 2 s after the
  // call.
  if (length > 0.0f) co_await tb::WaitSeconds(length);
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  if (!OnTaskComplete) co_return;
  // Stored before the callback is raised, because the handler may lead straight into
  // CoroutineCompleteTask, which reads it.
  _taskCompleteByFinish = endTask;
  OnTaskComplete(this, bSuccess, endTask);
}

tb::Routine QZTaskBase::CoroutineCompleteTask(bool bTaskSuccess) {
  _isTaskStarted = false;
  co_await _CoroutineFinishAction(_taskCompleteByFinish, bTaskSuccess);
}

tb::Routine QZTaskBase::_CoroutineFinishAction(bool bTaskFinish, bool /*bSuccess*/) {
  if (!bTaskFinish) co_return;
  co_await CoroutineFinishActionCamera();
  // Asks for the finish camera again after the virtual camera phase, this time blended and without
  // waiting for the move.
  if (_HasController() && _cameraFinishAction) _MoveCamera(_cameraFinishAction.Get(), false);
}

tb::Routine QZTaskBase::CoroutineFinishActionCamera() {
  // Without a camera controller the wait is skipped too, unlike in the initial and play camera
  // phases, which wait out the length either way.
  if (!_cameraFinishAction || !_HasController()) co_return;
  const float length = _MoveCamera(_cameraFinishAction.Get(), _moveFinishActionCameraInstantly);
  if (length > 0.0f) co_await tb::WaitSeconds(length);
}
