// Turns its object by angular speeds, frame after frame (ping-pong or loop),
// from the angles it had when it began, accumulating the angle across
// frames; once or forever, after an optional delay, at a speed factor.
// Placed on templates (the double-income needle, started and stopped by its
// indicator); starts by itself on its first frame when told to.
#pragma once

#include <vector>

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class ObstacleRotationByOffset : public tb::Component {
 public:
  struct RotationKeyOffset {
    tb::Vec3 rotationAnglePerSecond{0.0f};
    float duration = 0.0f;
    tb::AnimationCurve pattern = tb::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    static void Describe(tb::Fields<RotationKeyOffset>& f) {
      f.Add("rotationAnglePerSecond", &RotationKeyOffset::rotationAnglePerSecond)
          .Add("duration", &RotationKeyOffset::duration)
          .Add("pattern", &RotationKeyOffset::pattern);
    }
  };

  void StartRotation() { _started = true; }
  void StopRotation() { _started = false; }
  bool IsPlaying() const { return _started; }
  // The frames' durations summed, twice when ping-pong (the speed not applied).
  float GetDurationForOneTime() const;
  // Frame 0 again with zero start and end angles; the accumulated angle, the
  // delay clock and the pass count stay.
  void ResetRotation();

  int rotationTimes() const { return _rotationTimes; }
  const tb::Vec3& lastAngle() const { return _rotationFrameLastAngle; }

  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<ObstacleRotationByOffset>& f) {
    f.Add("_autoStart", &ObstacleRotationByOffset::_autoStart)
        .Add("_speed", &ObstacleRotationByOffset::_speed)
        .Add("_rotationFrameIsPingPongLoop", &ObstacleRotationByOffset::_rotationFrameIsPingPongLoop)
        .Add("_rotateOnce", &ObstacleRotationByOffset::_rotateOnce)
        .Add("_rotationFrameDelayTime", &ObstacleRotationByOffset::_rotationFrameDelayTime)
        .Add("_rotateInWorldSpace", &ObstacleRotationByOffset::_rotateInWorldSpace)
        .Add("_rotationFrame", &ObstacleRotationByOffset::_rotationFrame);
  }

 private:
  tb::Vec3 _Angles() const;
  // Start and end of the current frame from the accumulated angle.
  void _PlayFrom(const RotationKeyOffset& k);

  bool _autoStart = false;
  float _speed = 1.0f;
  bool _rotationFrameIsPingPongLoop = true;
  bool _rotateOnce = false;
  float _rotationFrameDelayTime = 0.0f;
  bool _rotateInWorldSpace = false;
  std::vector<RotationKeyOffset> _rotationFrame;

  int _rotationFrameCurrentIndex = -1;
  bool _rotationFrameCurrentDirection = true;
  float _rotationFrameCurrentElapsed = 0.0f;
  tb::Vec3 _rotationFrameCurrentStartAngle{0.0f};
  tb::Vec3 _rotationFrameCurrentEndAngle{0.0f};
  tb::Vec3 _rotationFrameLastAngle{0.0f};
  int _rotationTimes = 0;
  float _timerElapsed = 0.0f;
  bool _started = false;
};
