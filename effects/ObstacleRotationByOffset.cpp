/*
 * Turns the object through a list of angular speeds. The first update past the delay reads the
 * object's angles, and from then on the accumulated _rotationFrameLastAngle is the base of each
 * new frame. When a frame's time is up, Update adds its full turn to that base, steps the index
 * and lets _PlayFrom set the next start and end. It shares the stepping rule with the other
 * animators but keeps its own clocks.
 */
#include "effects/ObstacleRotationByOffset.h"

#include "effects/EffectSupport.h"
#include "effects/ObstacleFramePlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(ObstacleRotationByOffset);

float ObstacleRotationByOffset::GetDurationForOneTime() const {
  float sum = 0.0f;
  for (const RotationKeyOffset& k : _rotationFrame) sum += k.duration;
  // Ping-pong plays each frame out and back: frames of 1 s and 2 s take 6 s, against 3 s as a
  // loop.
  return _rotationFrameIsPingPongLoop ? 2.0f * sum : sum;
}

void ObstacleRotationByOffset::ResetRotation() {
  _rotationFrameCurrentIndex = 0;
  _rotationFrameCurrentDirection = true;
  _rotationFrameCurrentElapsed = 0.0f;
  _rotationFrameCurrentStartAngle = tb::Vec3(0.0f);
  _rotationFrameCurrentEndAngle = tb::Vec3(0.0f);
}

void ObstacleRotationByOffset::Start() {
  if (_autoStart) StartRotation();
}

tb::Vec3 ObstacleRotationByOffset::_Angles() const {
  // Must read the same space that Update writes, or the first frame would start with a jump.
  return _rotateInWorldSpace ? transform()->eulerAngles() : transform()->localEulerAngles();
}

void ObstacleRotationByOffset::_PlayFrom(const RotationKeyOffset& k) {
  // 90 degrees per second for 2 s is a turn of 180, whatever _speed is; _speed only changes how
  // soon it is done.
  const tb::Vec3 turn = k.rotationAnglePerSecond * k.duration;
  _rotationFrameCurrentStartAngle = _rotationFrameLastAngle;
  _rotationFrameCurrentEndAngle = _rotationFrameLastAngle + (_rotationFrameCurrentDirection ? turn : -turn);
}

void ObstacleRotationByOffset::Update() {
  if (!_started) return;
  // Checked an update later, so the update that completes the pass still writes its angles.
  if (_rotateOnce && _rotationTimes >= 1) {
    _started = false;
    return;
  }
  // The delay runs on this scaled time too: a delay of 2 at speed 2 lasts one second.
  const float dt = tb::Time::deltaTime() * _speed;
  _timerElapsed += dt;
  const int count = static_cast<int>(_rotationFrame.size());
  if (count == 0) return;
  if (_timerElapsed < _rotationFrameDelayTime) return;
  // The list shrank under the current frame: begin again from the object's angles.
  if (_rotationFrameCurrentIndex >= count) _rotationFrameCurrentIndex = -1;
  if (_rotationFrameCurrentIndex == -1) {
    _rotationFrameCurrentIndex = 0;
    _rotationFrameCurrentDirection = true;
    _rotationFrameCurrentElapsed = 0.0f;
    _rotationFrameLastAngle = _Angles();
    _PlayFrom(_rotationFrame[0]);
  }
  _rotationFrameCurrentElapsed += dt;
  const RotationKeyOffset* k = &_rotationFrame[static_cast<std::size_t>(_rotationFrameCurrentIndex)];
  if (_rotationFrameCurrentElapsed >= k->duration) {
    _rotationFrameCurrentElapsed -= k->duration;
    const tb::Vec3 turn = k->rotationAnglePerSecond * k->duration;
    // The full turn is added whatever the curve's end value, so easing causes no drift.
    _rotationFrameLastAngle += _rotationFrameCurrentDirection ? turn : -turn;
    // Kept wrapped, so that hours of turning lose no precision.
    _rotationFrameLastAngle = effects::ToValidEulerAngle(_rotationFrameLastAngle);
    if (ObstacleFrameStep(_rotationFrameCurrentIndex, _rotationFrameCurrentDirection, count,
                          _rotationFrameIsPingPongLoop))
      ++_rotationTimes;
    k = &_rotationFrame[static_cast<std::size_t>(_rotationFrameCurrentIndex)];
    // Comes after the step because it needs the new direction and the new base angle.
    _PlayFrom(*k);
  }
  // Unlike the other animators the curve may read past the frame's end.
  const float t = effects::Progress(_rotationFrameCurrentElapsed, k->duration);
  const float e = tb::Clamp01(k->pattern.length() > 0 ? k->pattern.Evaluate(t) : t);
  // Wrapped only after blending: halfway from 350 to 380 is 365, written as 5, so the turn keeps
  // its direction across 360.
  const tb::Vec3 angles = effects::ToValidEulerAngle(
      _rotationFrameCurrentStartAngle + (_rotationFrameCurrentEndAngle - _rotationFrameCurrentStartAngle) * e);
  if (_rotateInWorldSpace)
    transform()->set_eulerAngles(angles);
  else
    transform()->set_localEulerAngles(angles);
}
