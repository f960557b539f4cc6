// Plays a chain of timed local scalings by offsets (each starting where the
// last ended, from the scale at creation), forever (ping-pong or loop), after
// an optional delay, on scaled or real time. Placed on templates (the spin
// button's pulse, the tutorial hand); starts by itself unless told not to;
// the roulette screen rewinds it each time it is shown.
#pragma once

#include <vector>

#include "effects/ObstacleFramePlayer.h"
#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class ObstacleScaleByOffset : public tb::Component {
 public:
  struct ScaleFrameKeyOffset {
    tb::Vec3 offset{1.0f};
    float duration = 1.0f;
    tb::AnimationCurve pattern = tb::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    static void Describe(tb::Fields<ScaleFrameKeyOffset>& f) {
      f.Add("offset", &ScaleFrameKeyOffset::offset)
          .Add("duration", &ScaleFrameKeyOffset::duration)
          .Add("pattern", &ScaleFrameKeyOffset::pattern);
    }
  };
  // Built from the offsets; each uses its offset entry's curve.
  struct ScalingFrameKey {
    tb::Vec3 from{0.0f};
    tb::Vec3 to{0.0f};
    float duration = 1.0f;
  };

  void StartScale() { _player._started = true; }
  void ResumeScale() { StartScale(); }
  void PauseScale() { _player._started = false; }
  // Rewinds and stops.
  void StopScale() {
    _player.Rewind();
    _player._started = false;
  }
  // Rewinds; a running scale restarts at frame 0 after the delay.
  void ResetScale() { _player.Rewind(); }
  bool IsStarted() const { return _player._started; }
  float _DeltaTime() const;

  const std::vector<ScalingFrameKey>& frames() const { return _frame; }

  void Awake() override;
  void Start() override { _player._timerElapsed = 0.0f; }
  void Update() override;

  static void Describe(tb::Fields<ObstacleScaleByOffset>& f) {
    f.Add("_useUnscaledTime", &ObstacleScaleByOffset::_useUnscaledTime)
        .Add("_beginAtAwake", &ObstacleScaleByOffset::_beginAtAwake)
        .Add("_delayTime", &ObstacleScaleByOffset::_delayTime)
        .Add("_frameOffset", &ObstacleScaleByOffset::_frameOffset)
        .Add("_isPingPongLoop", &ObstacleScaleByOffset::_isPingPongLoop);
  }

 private:
  void _BuildFrameFromOffset();

  bool _useUnscaledTime = false;
  bool _beginAtAwake = true;
  float _delayTime = 0.0f;
  std::vector<ScaleFrameKeyOffset> _frameOffset;
  bool _isPingPongLoop = true;
  std::vector<ScalingFrameKey> _frame;
  ObstacleFramePlayer<tb::Vec3> _player;
};
