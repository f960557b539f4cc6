// The runner task template: a runner moves along a course while the play
// camera follows an object that trails it, and a finish line reports the
// arrival. The camera follows from the start phase until the finish
// action; the gesture handler is on from the start until completion.
#pragma once

#include "engine/math/VectorTypes.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZPfFinishLine.h"
#include "level/QZPfRunnerBase.h"
#include "level/QZTaskBase.h"

class QZTaskRunnerBase : public QZTaskBase {
 public:
  QZPfRunnerBase* Runner() const { return _runner.Get(); }
  tb::Transform* CameraFollowObject() const { return _cameraFollowObject.Get(); }
  QZPfFinishLine* FinishLine() const { return _finishLine.Get(); }
  QZInputHandlerBase* InputHandler() const { return _inputHandlerBase.Get(); }
  const tb::Vec3& OffsetCamera() const { return _offsetCamera; }
  const tb::Vec3& RunnerBeginPosition() const { return _runnerBeginPosition; }
  const tb::Vec3& TargetCameraFollower() const { return _targetCameraFollower; }

  // Wires the runner, the handler and the finish line and records the
  // camera offset, stopping silently at the first missing one.
  void _MyAwake() override;
  // Pulls the follow object toward the runner plus the offset.
  void _MyUpdate() override;
  void TaskAwake() override {}
  tb::Routine CoroutineInitialCamera() override;
  tb::Routine CoroutinePrepareTask() override;
  tb::Routine CoroutinePlayCamera(bool waitUntilCameraFinish) override;
  tb::Routine CoroutineStartTask() override;
  tb::Routine _CoroutineFinishAction(bool bTaskFinish, bool bSuccess) override;
  tb::Routine CoroutineCompleteTask(bool bTaskSuccess) override;
  tb::Routine CoroutineCompleteCamera() override;
  void CleanupByLevelComplete() override {}
  virtual void _OnFinishLine(QZPfFinishLine* /*finishLine*/) {}

  static void Describe(tb::Fields<QZTaskRunnerBase>& f) {
    f.Inherit<QZTaskBase>()
        .Add("_runner", &QZTaskRunnerBase::_runner)
        .Add("_cameraFollowObject", &QZTaskRunnerBase::_cameraFollowObject)
        .Add("_finishLine", &QZTaskRunnerBase::_finishLine)
        .Add("_stopRunnerAtNoInput", &QZTaskRunnerBase::_stopRunnerAtNoInput);
  }

 private:
  void _OnFinishLineInternal(QZPfFinishLine* finishLine) { _OnFinishLine(finishLine); }

  tb::Handle<QZPfRunnerBase> _runner;
  tb::Handle<tb::Transform> _cameraFollowObject;
  tb::Handle<QZPfFinishLine> _finishLine;
  bool _stopRunnerAtNoInput = false;  // nothing reads it
  tb::Handle<QZInputHandlerBase> _inputHandlerBase;
  tb::Vec3 _offsetCamera{0.0f};
  tb::Vec3 _runnerBeginPosition{0.0f};
  tb::Vec3 _targetCameraFollower{0.0f};
};
