/*
 * Runs the course from start to finish line on callbacks gated by one flag. The prepare phase
 * builds the roads and hooks up the bodies and gate pairs, the start phase raises _running, and
 * from then on swipes, hits and gates take effect. Crossing the finish line lowers the flag first
 * and then completes the task.
 */
#include "level/QZTaskRunnerMyGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZPfObstacleStatic.h"
#include "level/QZPfRoadMap.h"

REGISTER_COMPONENT(QZTaskRunnerMyGame);

float QZTaskRunnerMyGame::_SwipeValue() const {
  // A missing handler or one of another kind fails the cast and reads as no steering, 0.
  const auto* swipe = dynamic_cast<const QZInputHandlerSwipeLeftRight*>(InputHandler());
  return swipe ? swipe->CurrentSwipeInput() : 0.0f;
}

void QZTaskRunnerMyGame::_MyUpdate() {
  // The base update comes before the checks, so the camera's follow object keeps moving before the
  // start and after the finish.
  QZTaskRunnerBase::_MyUpdate();
  QZPfRunnerBase* runner = Runner();
  if (!_running || IsTaskCompleted() || !runner) return;
  runner->SetInput(_SwipeValue(), tb::Time::deltaTime());
}

tb::Routine QZTaskRunnerMyGame::CoroutinePrepareTask() {
  co_await QZTaskRunnerBase::CoroutinePrepareTask();
  for (QZPfRoadMap* road : object()->GetComponentsInChildren<QZPfRoadMap>(true)) road->BuildRoad();
  QZPfRunnerBase* runner = Runner();
  if (!runner) co_return;
  // The default body must be added before the loop below, or it would get no collision callback.
  if (runner->Avatas().empty()) runner->AddAvata(DescriptorElement::QZAvataType::Avata1);
  for (const auto& handle : runner->Avatas())
    if (QZPfAvataBase* body = handle.Get())
      body->OnCollidedWithObstacle = {
          this, [this](QZPfAvataBase* b, tb::Collider* other) { _OnCollidedWithObstacle(b, other); }};
  for (QZPfObstacleMultiplierSet* set : object()->GetComponentsInChildren<QZPfObstacleMultiplierSet>(true))
    set->OnMultiplierSetTriggered = {this, [this](QZPfObstacleMultiplierSet*, QZPfObstacleMultiplier* gate,
                                                  QZPfAvataBase*) { _OnGateTriggered(gate); }};
}

tb::Routine QZTaskRunnerMyGame::CoroutineStartTask() {
  co_await QZTaskRunnerBase::CoroutineStartTask();
  // Set only after the base start phase has ended; hits and gates before that are ignored.
  _running = true;
}

void QZTaskRunnerMyGame::_OnCollidedWithObstacle(QZPfAvataBase* body, tb::Collider* other) {
  QZPfRunnerBase* runner = Runner();
  if (!_running || !runner) return;
  const auto* block = UtilCollisionDelegator::FindComponent<QZPfObstacleStatic>(other->object());
  // An obstacle without a QZPfObstacleStatic costs 1. With a life of 3 and an obstacle value of 2,
  // the runner's life is set to 1.
  const float damage = block ? block->ObstacleValue() : 1.0f;
  ++_obstacleHits;
  body->IgnoreCollisionObstacleFor(_timeIgnoreObstacleAfterHit);
  runner->_SetSpeedSlow();
  runner->set_RunnerLife(runner->RunnerLife() - damage);
}

void QZTaskRunnerMyGame::_OnGateTriggered(QZPfObstacleMultiplier* gate) {
  if (!_running || !gate) return;
  ++_gatesPassed;
  _runnerValue = gate->CalculateMultiplierResult(_runnerValue);
}

void QZTaskRunnerMyGame::_OnFinishLine(QZPfFinishLine* /*finishLine*/) {
  // Counts every report, even those ignored below; clearing _running makes a second crossing count
  // without completing the task again.
  ++_finishLineCount;
  QZPfRunnerBase* runner = Runner();
  if (!_running || !runner) return;
  _running = false;
  runner->PauseRunner();
  runner->AnimIdle();
  InvokeTaskComplete(_delayCompleteAtFinish, true, true);
}

void QZTaskRunnerMyGame::CleanupByLevelComplete() {
  if (QZPfRunnerBase* runner = Runner()) runner->Cleanup();
}
