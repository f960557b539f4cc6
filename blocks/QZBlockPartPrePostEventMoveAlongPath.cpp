/*
 * Moves an object along a path with one endless routine, started by the first event and stopped on
 * destruction. Each frame it advances the distance, wraps it into one lap, then sets position and
 * heading from it.
 */
#include "blocks/QZBlockPartPrePostEventMoveAlongPath.h"

#include <cmath>

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventMoveAlongPath);

void QZBlockPartPrePostEventMoveAlongPath::_MyAwake() {
  if (!_transform) _transform = transform();
}

void QZBlockPartPrePostEventMoveAlongPath::_MyOnDestroy() {
  _coroutinePathMove.Stop();
  _coroutinePathMove = {};
}

void QZBlockPartPrePostEventMoveAlongPath::ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/,
                                                            bool /*executeInstantly*/) {
  _ExecuteEventPathMove();
}

void QZBlockPartPrePostEventMoveAlongPath::_ExecuteEventPathMove() {
  // A routine already held blocks a second start, so showing the step again doesn't send the
  // object back to distance 0.
  if (_coroutinePathMove || !_pathPath) return;
  _coroutinePathMove = StartRoutine(_CoroutinePathMove());
}

// The distance stays within one lap, where the path's loop rule would put
// it anyway, so hours of laps keep their precision.
tb::Routine QZBlockPartPrePostEventMoveAlongPath::_CoroutinePathMove() {
  _distance = 0.0f;
  _OnPathMoveBegin();
  // The zero step makes the first pass place the object at the path's start.
  float deltaTime = 0.0f;
  for (;;) {
    const tb::PathCreator* creator = _pathPath.Get();
    if (!creator) co_return;
    const tb::VertexPath& path = creator->path();
    const float step = _pathMoveSpeed * deltaTime * _animationSpeed;
    // The curve is read where the plain step would lead, then scales the real one: speed 10 over
    // 0.02 s gives 0.2, and a curve value of 0.5 makes it 0.1.
    const float timeAtPath = path.GetClosestTimeOnPath(path.GetPointAtDistance(_distance + step));
    _distance += step * _pathCurveSpeedMultiplier.Evaluate(timeAtPath);
    if (const float length = path.length(); length > 0.0f) {
      _distance = std::fmod(_distance, length);
      // fmod keeps the sign, so backward movement needs this: on a length of 50, -3 becomes 47.
      if (_distance < 0.0f) _distance += length;
    }
    if (tb::Transform* t = _transform.Get()) {
      const tb::Vec3 point = path.GetPointAtDistance(_distance);
      t->set_position(point);
      t->LookAt(point + path.GetDirectionAtDistance(_distance));
    }
    _OnPathMoving(timeAtPath);
    co_await tb::NextFrame();
    deltaTime = tb::Time::deltaTime();
  }
}
