// The game's runner task: from its start the left-right swipe steers the
// runner across the road while it runs on; an obstacle costs life and slows
// it for a moment, the first gate of each pair applies its operator to the
// runner's value, and the finish line stops the runner and clears the task.
#pragma once

#include "level/QZPfObstacleMultiplierSet.h"
#include "level/QZTaskRunnerBase.h"

class QZTaskRunnerMyGame : public QZTaskRunnerBase {
 public:
  float RunnerValue() const { return _runnerValue; }
  int ObstacleHits() const { return _obstacleHits; }
  int GatesPassed() const { return _gatesPassed; }
  int FinishLineCount() const { return _finishLineCount; }
  bool IsRunning() const { return _running; }

  void _MyUpdate() override;
  // Lays the course's roads, gives the runner its body when it has none
  // and listens to the body and the gate pairs of the course.
  tb::Routine CoroutinePrepareTask() override;
  tb::Routine CoroutineStartTask() override;
  void CleanupByLevelComplete() override;
  void _OnFinishLine(QZPfFinishLine* finishLine) override;

  static void Describe(tb::Fields<QZTaskRunnerMyGame>& f) {
    f.Inherit<QZTaskRunnerBase>()
        .Add("_runnerValue", &QZTaskRunnerMyGame::_runnerValue)
        .Add("_timeIgnoreObstacleAfterHit", &QZTaskRunnerMyGame::_timeIgnoreObstacleAfterHit)
        .Add("_delayCompleteAtFinish", &QZTaskRunnerMyGame::_delayCompleteAtFinish);
  }

 private:
  void _OnCollidedWithObstacle(QZPfAvataBase* body, tb::Collider* other);
  void _OnGateTriggered(QZPfObstacleMultiplier* gate);
  float _SwipeValue() const;

  float _runnerValue = 10.0f;
  float _timeIgnoreObstacleAfterHit = 0.5f;
  float _delayCompleteAtFinish = 1.0f;
  bool _running = false;
  int _obstacleHits = 0;
  int _gatesPassed = 0;
  int _finishLineCount = 0;
};
