// The runner of a runner course: carries its bodies forward along world +z
// at its current speed and puts them across the road from a swipe value in
// [-1, 1]. Its life reaching 0 plays dying and fails its task. The runner
// task drives it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"
#include "foundation/Define.h"
#include "level/QZPfAvataBase.h"

class QZTaskBase;

class QZPfRunnerBase : public tb::Component {
 public:
  enum class QZRunningMode : int { Normal = 0, GoBackFor = 1 };

  float SpeedNormal() const { return _speedNormal; }
  float SpeedCurrent() const { return _speed; }
  float RunnerLife() const { return _runnerLife; }
  float MaxLife() const { return _maxLife; }
  // At or below 0 the runner dies: dying, then its task fails after 0.5 s.
  void set_RunnerLife(float value);
  tb::Vec3 Position() const;
  void set_Position(const tb::Vec3& value);
  QZRunningMode RunningMode() const { return _runningMode; }
  bool IsRunnerPaused() const { return _isRunnerPaused; }
  const std::vector<tb::Handle<QZPfAvataBase>>& Avatas() const { return _avatas; }

  void Update() override;

  // x follows the swipe over the horizontal range, z moves on at the speed.
  void SetInput(float swipeValue, float deltaTime);
  void PauseRunner() { _isRunnerPaused = true; }
  void ResumeRunner() { _isRunnerPaused = false; }
  bool IsArrivedAtFinishLine() const { return _isArrivedAt; }
  void LookAt(const tb::Vec3& pos);
  // A new body of the kind at the runner; nothing when the pool has none.
  void AddAvata(DescriptorElement::QZAvataType type);
  // Carries the body (keeping its world pose); a body carried already, or none, is ignored.
  void AddAvata(QZPfAvataBase* avata);
  void AnimIdle();
  void AnimShoot();
  void AnimDying();
  // Every body goes back to its pool.
  void Cleanup();
  void NotifyCollidedWithObstacle() {}
  // Slow for a while, then back to normal speed.
  void _SetSpeedSlow();

  tb::Handle<QZTaskBase> ParentTask;

  static void Describe(tb::Fields<QZPfRunnerBase>& f) {
    f.Add("_runningMode", &QZPfRunnerBase::_runningMode)
        .Add("_goingBackDuration", &QZPfRunnerBase::_goingBackDuration)
        .Add("_speedSlow", &QZPfRunnerBase::_speedSlow)
        .Add("_speedFast", &QZPfRunnerBase::_speedFast)
        .Add("_speedNormal", &QZPfRunnerBase::_speedNormal)
        .Add("_speed", &QZPfRunnerBase::_speed)
        .Add("_lifeDescreaseSpeed", &QZPfRunnerBase::_lifeDescreaseSpeed)
        .Add("_horizontalRange", &QZPfRunnerBase::_horizontalRange)
        .Add("_maxLife", &QZPfRunnerBase::_maxLife)
        .Add("_runnerLife", &QZPfRunnerBase::_runnerLife);
  }

 private:
  void _ProcessDead();
  template <class Fn>
  void _ForEachDriver(Fn fn) const;

  std::vector<tb::Handle<QZPfAvataBase>> _avatas;  // in the order they were added
  QZRunningMode _runningMode = QZRunningMode::Normal;
  float _elapsedForGoingBack = 0.0f;
  float _goingBackDuration = 1.0f;
  float _speedSlow = Define::RunnerSpeedSlow;
  float _speedFast = Define::RunnerSpeedFast;
  float _speedNormal = Define::RunnerSpeedNormal;
  float _speed = Define::RunnerSpeedNormal;
  float _lifeDescreaseSpeed = 0.0f;  // nothing reads it
  tb::Vec2 _horizontalRange{-4.0f, 4.0f};
  float _maxLife = 10.0f;
  float _runnerLife = 10.0f;
  float _remainedTimeForSpeed = 0.0f;
  bool _isRunnerPaused = false;
  bool _isArrivedAt = false;  // nothing sets it
};
