// Base of every task: a component on a task object inside a level template,
// next to the task's gesture handler. Its stage drives it through routine
// phases (initial camera, prepare, play camera, start; then complete and
// complete camera); the base supplies the camera moves of the phases, a
// call-to-action timer, an accuracy value and a one-shot completion report.
// Subclasses (the build task, the finished-figure task) override the phases.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ControllerCamera;
class QZInputHandlerBase;
class QZStageBase;
class VirtualCamFreeLookHandler;

class QZTaskBase : public tb::Component {
 public:
  using OnTaskCompleteFn = tb::Callback<QZTaskBase*, bool, bool>;
  using OnAccuracyChangedFn = tb::Callback<QZTaskBase*, float>;

  // Takes the first gesture handler of its object; without one _MyAwake never runs.
  void Awake() override;
  void Start() override { _MyStart(); }
  // The call-to-action timer, then _MyUpdate.
  void Update() override;

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  virtual void ShowCallToActionTutorial(bool /*bIsStartUpCTA*/) {}
  virtual float GetAccuracy() const { return _accuracy; }
  virtual void DisableTask() {}
  // Called by the stage while the level prepares.
  virtual void TaskAwake() {}
  virtual tb::Routine CoroutineInitialCamera();
  virtual tb::Routine CoroutineFinishActionCamera();
  virtual tb::Routine CoroutinePrepareTask() { co_return; }
  virtual tb::Routine CoroutinePlayCamera(bool waitUntilCameraFinish);
  virtual tb::Routine CoroutineStartTask();
  virtual tb::Routine _CoroutineFinishAction(bool bTaskFinish, bool bSuccess);
  virtual tb::Routine CoroutineCompleteTask(bool bTaskSuccess);
  virtual tb::Routine CoroutineCompleteCamera() { co_return; }
  virtual void CleanupByStageComplete() {}
  virtual void CleanupByLevelComplete() {}

  // The one way a task ends, reported once: the gesture handler is switched
  // off, the completion camera moves and waits, then after `delay` scaled
  // seconds OnTaskComplete(this, bSuccess, endTask) is raised.
  void InvokeTaskComplete(float delay, bool bSuccess, bool endTask);
  void _ResetCallToActionTutorialTime() { _playTimeForCallToAction = 0.0f; }

  VirtualCamFreeLookHandler* CameraInitial() const;
  VirtualCamFreeLookHandler* CameraPlay() const;
  VirtualCamFreeLookHandler* CameraFinishAction() const;
  bool UseForAccuracy() const { return _useForAccuracy; }
  void set_UseForAccuracy(bool value) { _useForAccuracy = value; }
  float Accuracy() const { return _accuracy; }
  // Clamped to [0, 1]; raises OnAccuracyChanged.
  void set_Accuracy(float value);
  int TaskID() const { return _taskID; }
  void set_TaskID(int value) { _taskID = value; }
  bool IsTaskStarted() const { return _isTaskStarted; }
  bool IsTaskCompleted() const { return _taskCompleted; }
  float PlayTimeForCallToAction() const { return _playTimeForCallToAction; }
  QZInputHandlerBase* BaseInputHandler() const;
  // The play camera of the level's controller; null when the stage, level or controller is missing.
  ControllerCamera* _CameraController() const;

  tb::Handle<QZStageBase> ParentStage;
  OnTaskCompleteFn OnTaskComplete;
  OnAccuracyChangedFn OnAccuracyChanged;

  static void Describe(tb::Fields<QZTaskBase>& f);

 protected:
  // A camera move to `cam` through the hub's camera manager on the level's
  // camera; returns the move's length (0 when instant). Nothing moves
  // without a manager or a camera, but the length stands.
  float _MoveCamera(VirtualCamFreeLookHandler* cam, bool moveInstant) const;

 private:
  tb::Routine _CoroutineReportComplete(float delay, bool bSuccess, bool endTask);
  bool _HasController() const { return _CameraController() != nullptr; }

  bool _moveInitialCameraInstantly = false;
  tb::Handle<VirtualCamFreeLookHandler> _cameraInitial;
  bool _movePlayCameraInstantly = false;
  tb::Handle<VirtualCamFreeLookHandler> _cameraPlay;
  bool _movePlayerDieCameraInstantly = false;
  tb::Handle<VirtualCamFreeLookHandler> _cameraPlayerDie;
  bool _moveFinishActionCameraInstantly = false;
  tb::Handle<VirtualCamFreeLookHandler> _cameraFinishAction;
  bool _showCTAAtStart = false;
  int _maxShowCTACount = 0;
  bool _useForAccuracy = false;
  float _accuracy = 0.0f;
  int _taskID = -1;
  float _playTimeForCallToAction = 0.0f;
  bool _isTaskStarted = false;
  tb::Handle<QZInputHandlerBase> _baseInputHandler;
  bool _taskCompleteByFinish = false;
  bool _taskCompleted = false;
};
