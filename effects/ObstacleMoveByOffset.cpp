/*
 * Awake turns the offsets into absolute from/to frames once, and Update plays them through
 * ObstacleMoveBetweenTwoPoint's _PlayMoves.
 */
#include "effects/ObstacleMoveByOffset.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(ObstacleMoveByOffset);

float ObstacleMoveByOffset::_DeltaTime() const {
  return _useUnscaledTime ? tb::Time::unscaledDeltaTime() : tb::Time::deltaTime();
}

void ObstacleMoveByOffset::_BuildFrameFromOffset() {
  _frame.clear();
  tb::Vec3 p = transform()->localPosition();
  for (const MovingFrameKeyOffset& o : _frameOffset) {
    // From x = 1, offsets of 2 and 3 give the frames 1 to 3 and 3 to 6.
    _frame.push_back(MovingFrameKey{p, p + o.offset, o.duration, o.pattern});
    p += o.offset;
  }
}

void ObstacleMoveByOffset::Awake() {
  if (_frameOffset.empty()) return;
  _BuildFrameFromOffset();
  if (_beginAtAwake) StartMove();
}

void ObstacleMoveByOffset::Update() {
  if (!_player._started) return;
  // _initialLocalPositionOffset shifts the whole path, on top of the starting position already in
  // the frames.
  ObstacleMoveBetweenTwoPoint::_PlayMoves(_player, _DeltaTime(), _delayTime, _frame, _initialLocalPositionOffset,
                                          _isPingPongLoop, transform());
}
