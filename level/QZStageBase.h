// A stage of a level: owns its tasks in play order, runs each through its
// phases (initial camera, prepare, play camera, start; on completion the
// complete and complete-camera phases), keeps their accuracy, and reports to
// its level first that it is ready, then whether it was cleared. A stage
// without tasks reports itself cleared when started.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class QZLevelMapBase;
class QZTaskBase;

class QZStageBase : public tb::Component {
 public:
  // Empty task entries are dropped (logged); then each task learns its
  // stage, index and accuracy handler, then _MyAwake. No tasks: nothing.
  void Awake() override;
  void Start() override { _MyStart(); }
  void Update() override { _MyUpdate(); }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  // Attaches the tasks' completion handler and raises OnStageReadyComplete.
  virtual void HandleReadyStage();
  // Starts the first task's phases.
  virtual void HandleStartStage();
  virtual void HandleCleanupByStageComplete();
  virtual void HandleCleanupByLevelComplete();
  // Empty; onComplete is not called.
  virtual void HandleShowStageSuccesAnim(tb::Callback<> /*onComplete*/) {}
  virtual void HandleShowStageFailAnim(tb::Callback<> /*onComplete*/) {}

  // Every task's TaskAwake, in order.
  void PrepareStage();
  bool IsFirstTask(const QZTaskBase* task) const;
  // The mean of the tasks' GetAccuracy cut to a whole number; 0 without tasks.
  float GetAccuracy() const;
  // The mean of the reported accuracies of the tasks used for accuracy; 0 for none.
  float StageAccuracy() const;

  void _OnTaskComplete(QZTaskBase* task, bool bTaskSucceeded, bool bTaskFinish);
  void _OnAccuracyChanged(QZTaskBase* task, float accuracy);
  void _UpdateCurrentTaskAccuracyGuage() {}

  const std::vector<tb::Handle<QZTaskBase>>& TaskList() const { return _taskList; }
  int CurrentTask() const { return _currentTask; }
  float CurrentTaskAccuracy() const { return _currentTaskAccuracy; }

  tb::Handle<QZLevelMapBase> ParentLevel;
  tb::Callback<QZStageBase*> OnStageReadyComplete;
  tb::Callback<QZStageBase*, bool> OnStageCleared;

  static void Describe(tb::Fields<QZStageBase>& f);

 private:
  tb::Routine _CoroutineHandleStartTask(tb::Handle<QZTaskBase> task);
  tb::Routine _CoroutineTaskComplete(tb::Handle<QZTaskBase> task, bool bTaskSucceeded);
  void _ReportCleared(bool bCleared);
  bool _IsFinished(const QZTaskBase* task) const;

  std::vector<tb::Handle<QZTaskBase>> _taskList;
  std::vector<std::pair<tb::Handle<QZTaskBase>, float>> _taskAccuracy;
  float _currentTaskAccuracy = 0.0f;
  std::vector<tb::Handle<QZTaskBase>> _finishedTaskList;
  int _currentTask = 0;
};
