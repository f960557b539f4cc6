/*
 * Plays a stage's tasks one after another and reports the stage's result. Awake numbers the tasks
 * and hooks their accuracy reports; HandleReadyStage hooks their completion, so it has to run
 * before HandleStartStage starts the first task. A completion comes back through _OnTaskComplete
 * into a routine that winds the task down, then starts the next one or reports the stage.
 * _currentTask, _finishedTaskList and _taskAccuracy carry the state between these steps.
 */
#include "level/QZStageBase.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/GameState.h"
#include "level/QZLevelMapBase.h"
#include "level/QZTaskBase.h"

REGISTER_COMPONENT(QZStageBase);

void QZStageBase::Describe(tb::Fields<QZStageBase>& f) { f.Add("_taskList", &QZStageBase::_taskList); }

void QZStageBase::Awake() {
  // Empty handles go first, so the loop below can use each task unchecked and the IDs run from 0
  // without gaps.
  if (std::erase_if(_taskList, [](const tb::Handle<QZTaskBase>& t) { return !t; }) > 0)
    tb::LogError("stage " + object()->name() + ": _taskList has empty entries; they are left out");
  // With no tasks left, _MyAwake is not called either.
  if (_taskList.empty()) return;
  for (std::size_t i = 0; i < _taskList.size(); ++i) {
    QZTaskBase* task = _taskList[i].Get();
    task->ParentStage = this;
    task->set_TaskID(static_cast<int>(i));
    task->OnAccuracyChanged = QZTaskBase::OnAccuracyChangedFn(
        this, [this](QZTaskBase* t, float accuracy) { _OnAccuracyChanged(t, accuracy); });
  }
  _MyAwake();
}

void QZStageBase::PrepareStage() {
  for (const auto& task : _taskList)
    if (task) task->TaskAwake();
}

void QZStageBase::HandleReadyStage() {
  for (const auto& task : _taskList)
    if (task)
      task->OnTaskComplete = QZTaskBase::OnTaskCompleteFn(
          this, [this](QZTaskBase* t, bool succeeded, bool finish) { _OnTaskComplete(t, succeeded, finish); });
  OnStageReadyComplete(this);
}

void QZStageBase::HandleStartStage() {
  _currentTask = 0;
  // A stage with nothing to play is done rather than waiting for ever.
  if (_taskList.empty()) return _ReportCleared(true);
  StartRoutine(_CoroutineHandleStartTask(_taskList.front()));
}

void QZStageBase::HandleCleanupByStageComplete() {
  for (const auto& task : _taskList)
    if (task) task->CleanupByStageComplete();
}

void QZStageBase::HandleCleanupByLevelComplete() {
  for (const auto& task : _taskList)
    if (task) task->CleanupByLevelComplete();
}

bool QZStageBase::IsFirstTask(const QZTaskBase* task) const {
  return !_taskList.empty() && _taskList.front().Get() == task;
}

float QZStageBase::GetAccuracy() const {
  if (_taskList.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& task : _taskList)
    if (task) sum += task->GetAccuracy();
  // The sum is divided by the full list size and the fraction dropped: 80 and 75 give 77.5,
  // returned as 77.
  return std::trunc(sum / static_cast<float>(_taskList.size()));
}

float QZStageBase::StageAccuracy() const {
  float sum = 0.0f;
  int count = 0;
  for (const auto& [task, accuracy] : _taskAccuracy) {
    // The mean covers only tasks that have reported and are used for accuracy: reports of 90 and
    // 70 give 80, and a third task that has not reported does not lower it.
    if (!task || !task->UseForAccuracy()) continue;
    sum += accuracy;
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void QZStageBase::_OnAccuracyChanged(QZTaskBase* task, float accuracy) {
  const tb::Handle<QZTaskBase> key(task);
  auto entry =
      std::find_if(_taskAccuracy.begin(), _taskAccuracy.end(), [&key](const auto& e) { return e.first == key; });
  if (entry == _taskAccuracy.end())
    _taskAccuracy.emplace_back(key, accuracy);
  else
    entry->second = accuracy;
  _currentTaskAccuracy = 0.0f;
  // An index outside the list leaves the current accuracy at 0.
  if (_currentTask < 0 || _currentTask >= static_cast<int>(_taskList.size())) return;
  const tb::Handle<QZTaskBase>& current = _taskList[static_cast<std::size_t>(_currentTask)];
  for (const auto& [t, a] : _taskAccuracy)
    if (t == current) _currentTaskAccuracy = a;
}

void QZStageBase::_OnTaskComplete(QZTaskBase* task, bool bTaskSucceeded, bool /*bTaskFinish*/) {
  StartRoutine(_CoroutineTaskComplete(task, bTaskSucceeded));
}

bool QZStageBase::_IsFinished(const QZTaskBase* task) const {
  return std::any_of(_finishedTaskList.begin(), _finishedTaskList.end(),
                     [task](const tb::Handle<QZTaskBase>& t) { return t.Get() == task; });
}

tb::Routine QZStageBase::_CoroutineHandleStartTask(tb::Handle<QZTaskBase> task) {
  // Looked up again after every phase: a phase may wait.
  if (!task) co_return;
  co_await task->CoroutineInitialCamera();
  if (!task) co_return;
  co_await task->CoroutinePrepareTask();
  if (!task) co_return;
  co_await task->CoroutinePlayCamera(true);
  if (!task) co_return;
  co_await task->CoroutineStartTask();
}

tb::Routine QZStageBase::_CoroutineTaskComplete(tb::Handle<QZTaskBase> task, bool bTaskSucceeded) {
  if (!task) co_return;
  const bool first = !_IsFinished(task.Get());
  if (first) {
    // Recorded before the first wait, so a second report arriving meanwhile does not run the
    // completion phases again.
    _finishedTaskList.push_back(task);
    co_await task->CoroutineCompleteTask(bTaskSucceeded);
    if (task) co_await task->CoroutineCompleteCamera();
  }
  // With 3 tasks and 1 finished, a success moves on to index 1; a failure, or the third finish,
  // falls through to the report.
  if (bTaskSucceeded && _finishedTaskList.size() < _taskList.size()) {
    ++_currentTask;
    if (_currentTask < static_cast<int>(_taskList.size()))
      co_await _CoroutineHandleStartTask(_taskList[static_cast<std::size_t>(_currentTask)]);
    co_return;
  }
  _ReportCleared(bTaskSucceeded);
}

void QZStageBase::_ReportCleared(bool bCleared) {
  // The accuracy is set first, so the handlers of OnStageCleared run with it already in place.
  GameState::SetLevelAccuracy(StageAccuracy());
  OnStageCleared(this, bCleared);
}
