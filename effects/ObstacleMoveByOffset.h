// Plays a chain of timed local moves by offsets (each starting where the last
// ended, from the position at creation), forever (ping-pong or loop), after an
// optional delay, on scaled or real time. Placed on templates; starts by
// itself when created unless told not to.
#pragma once

#include <vector>

#include "effects/ObstacleMoveBetweenTwoPoint.h"

class ObstacleMoveByOffset : public tb::Component {
 public:
  struct MovingFrameKeyOffset {
    tb::Vec3 offset{0.0f};
    float duration = 1.0f;
    tb::AnimationCurve pattern = tb::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    static void Describe(tb::Fields<MovingFrameKeyOffset>& f) {
      f.Add("offset", &MovingFrameKeyOffset::offset)
          .Add("duration", &MovingFrameKeyOffset::duration)
          .Add("pattern", &MovingFrameKeyOffset::pattern);
    }
  };
  using MovingFrameKey = ObstacleMoveBetweenTwoPoint::MovingFrameKey;

  void StartMove() { _player._started = true; }
  void ResumeMove() { StartMove(); }
  void PauseMove() { _player._started = false; }
  void StopMove() { _player._started = false; }
  bool IsStarted() const { return _player._started; }
  float _DeltaTime() const;

  const std::vector<MovingFrameKey>& frames() const { return _frame; }

  void Awake() override;
  void Start() override { _player._timerElapsed = 0.0f; }
  void Update() override;

  static void Describe(tb::Fields<ObstacleMoveByOffset>& f) {
    f.Add("_useUnscaledTime", &ObstacleMoveByOffset::_useUnscaledTime)
        .Add("_beginAtAwake", &ObstacleMoveByOffset::_beginAtAwake)
        .Add("_delayTime", &ObstacleMoveByOffset::_delayTime)
        .Add("_initialLocalPositionOffset", &ObstacleMoveByOffset::_initialLocalPositionOffset)
        .Add("_frameOffset", &ObstacleMoveByOffset::_frameOffset)
        .Add("_isPingPongLoop", &ObstacleMoveByOffset::_isPingPongLoop);
  }

 private:
  void _BuildFrameFromOffset();

  bool _useUnscaledTime = false;
  bool _beginAtAwake = true;
  float _delayTime = 0.0f;
  tb::Vec3 _initialLocalPositionOffset{0.0f};
  std::vector<MovingFrameKeyOffset> _frameOffset;
  bool _isPingPongLoop = true;
  std::vector<MovingFrameKey> _frame;
  ObstacleFramePlayer<tb::Vec3> _player;
};
