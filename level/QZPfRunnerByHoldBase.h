// A simpler runner: walks its one body along a fixed direction at a base
// speed while unpaused, and plays idle while paused. It starts paused.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"
#include "foundation/Define.h"
#include "level/QZPfAvataBase.h"

class QZTaskBase;

class QZPfRunnerByHoldBase : public tb::Component {
 public:
  tb::Transform* CameraFollowingObject() const { return _cameraFollowing.Get(); }
  // The world position of the effect point; zero without one.
  tb::Vec3 EffectPosition() const;
  QZPfAvataBase* MyAvata() const { return _avata.Get(); }
  float SpeedCurrent() const { return _speed; }
  tb::Vec3 Position() const;
  void set_Position(const tb::Vec3& value);
  bool IsRunnerPaused() const { return _isRunnerPaused; }
  const tb::Vec3& InitialPosition() const { return _initialPosition; }

  void Awake() override;
  void Update() override;

  void PauseRunner() { _isRunnerPaused = true; }
  void ResumeRunner() {
    if (_runnerEnabled) _isRunnerPaused = false;
  }
  void LookAt(const tb::Vec3& pos);
  // The body goes back to its pool.
  void Cleanup();
  // Dying, then after `delay` the task completes.
  tb::Routine _CoroutineDelayComplete(float delay, bool bSuccess, bool bFinish);

  tb::Handle<QZTaskBase> ParentTask;

  static void Describe(tb::Fields<QZPfRunnerByHoldBase>& f) {
    f.Add("_cameraFollowing", &QZPfRunnerByHoldBase::_cameraFollowing)
        .Add("_effectPosition", &QZPfRunnerByHoldBase::_effectPosition)
        .Add("_avata", &QZPfRunnerByHoldBase::_avata)
        .Add("_speed", &QZPfRunnerByHoldBase::_speed)
        .Add("_movingDirection", &QZPfRunnerByHoldBase::_movingDirection);
  }

 private:
  IAnimationAvata* _Driver() const;

  tb::Handle<tb::Transform> _cameraFollowing;
  tb::Handle<tb::Transform> _effectPosition;
  tb::Handle<QZPfAvataBase> _avata;
  float _speed = Define::RunnerBaseSpeed;
  tb::Vec3 _movingDirection{0.0f, 0.0f, 1.0f};
  bool _isRunnerPaused = true;
  bool _runnerEnabled = true;  // nothing clears it
  tb::Vec3 _initialPosition{0.0f};
};
