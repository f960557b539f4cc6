// Plays a list of timed moves between given local points, forever (ping-pong
// or loop), after an optional delay. Placed on templates; starts by itself
// when created unless told not to.
#pragma once

#include <vector>

#include "effects/ObstacleFramePlayer.h"
#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class ObstacleMoveBetweenTwoPoint : public tb::Component {
 public:
  struct MovingFrameKey {
    tb::Vec3 from{0.0f};
    tb::Vec3 to{0.0f};
    float duration = 1.0f;
    tb::AnimationCurve pattern = tb::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    static void Describe(tb::Fields<MovingFrameKey>& f) {
      f.Add("from", &MovingFrameKey::from)
          .Add("to", &MovingFrameKey::to)
          .Add("duration", &MovingFrameKey::duration)
          .Add("pattern", &MovingFrameKey::pattern);
    }
  };

  void StartMove() { _player._started = true; }
  void PauseMove() { _player._started = false; }
  void StopMove() { _player._started = false; }
  bool IsStarted() const { return _player._started; }

  void ClearFrames() { _frame.clear(); }
  void AddFrame(const MovingFrameKey& key) { _frame.push_back(key); }
  // Null out of range.
  const MovingFrameKey* GetFrame(int index) const;
  int GetFrameCount() const { return static_cast<int>(_frame.size()); }
  bool RemoveFrameKey(int index);
  // How far along the current frame the object stands, 0..1; 0 without a
  // frame or for a frame whose ends coincide.
  float GetPositionInFrame() const;

  void Awake() override;
  void Start() override { _player._timerElapsed = 0.0f; }
  void Update() override;

  // One update of `player` over moves shifted by `offset`, written to t's local position.
  static void _PlayMoves(ObstacleFramePlayer<tb::Vec3>& player, float dt, float delay,
                         const std::vector<MovingFrameKey>& frames, const tb::Vec3& offset, bool pingPong,
                         tb::Transform* t);

  static void Describe(tb::Fields<ObstacleMoveBetweenTwoPoint>& f) {
    f.Add("_startAtAwake", &ObstacleMoveBetweenTwoPoint::_startAtAwake)
        .Add("_delayTime", &ObstacleMoveBetweenTwoPoint::_delayTime)
        .Add("_initialLocalPositionOffset", &ObstacleMoveBetweenTwoPoint::_initialLocalPositionOffset)
        .Add("_frame", &ObstacleMoveBetweenTwoPoint::_frame)
        .Add("_isPingPongLoop", &ObstacleMoveBetweenTwoPoint::_isPingPongLoop);
  }

 private:
  bool _startAtAwake = true;
  float _delayTime = 0.0f;
  tb::Vec3 _initialLocalPositionOffset{0.0f};
  std::vector<MovingFrameKey> _frame;
  bool _isPingPongLoop = true;
  ObstacleFramePlayer<tb::Vec3> _player;
};

// The distance from the frame's start to `position` over the frame's length, capped at 1.
float ObstacleFramePosition(const tb::Vec3& from, const tb::Vec3& to, const tb::Vec3& position);
