// A post event that sends an object of the figure along a Bezier path, lap
// after lap, for as long as the figure exists (the racing car on its
// track): the first run starts the move, later runs leave it going. The
// speed follows the figure's speed and a curve over the way round.
#pragma once

#include "blocks/QZBlockPartPrePostEventBase.h"
#include "engine/anim/CurveFields.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/PathCreator.h"

class QZBlockPartPrePostEventMoveAlongPath : public QZBlockPartPrePostEventBase {
 public:
  void _MyAwake() override;
  void _MyOnDestroy() override;
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;
  void SetAnimationSpeed(float speed) override { _animationSpeed = speed; }

  bool IsMoving() const { return static_cast<bool>(_coroutinePathMove); }
  // Along the path, in [0, its length).
  float Distance() const { return _distance; }

  static void Describe(tb::Fields<QZBlockPartPrePostEventMoveAlongPath>& f) {
    using M = QZBlockPartPrePostEventMoveAlongPath;
    f.Inherit<QZBlockPartPrePostEventBase>()
        .Add("_transform", &M::_transform)
        .Add("_pathMoveSpeed", &M::_pathMoveSpeed)
        .Add("_pathPath", &M::_pathPath)
        .Add("_pathCurveSpeedMultiplier", &M::_pathCurveSpeedMultiplier);
  }

 protected:
  virtual void _OnPathMoveBegin() {}
  // Each frame of the move, with the time (0 to 1) along the path.
  virtual void _OnPathMoving(float /*timeAtPath*/) {}

 private:
  void _ExecuteEventPathMove();
  tb::Routine _CoroutinePathMove();

  tb::Handle<tb::Transform> _transform;
  float _pathMoveSpeed = 10.0f;
  tb::Handle<tb::PathCreator> _pathPath;
  tb::AnimationCurve _pathCurveSpeedMultiplier = tb::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  tb::RoutineHandle _coroutinePathMove;
  float _animationSpeed = 1.0f;
  float _distance = 0.0f;
};
