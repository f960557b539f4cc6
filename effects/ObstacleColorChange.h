// Plays a list of timed colour frames on its renderer's own material, forever
// (ping-pong or loop), after an optional delay. Placed on templates; starts
// by itself when created unless told not to.
#pragma once

#include <vector>

#include "effects/ObstacleFramePlayer.h"
#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/render/MeshRenderer.h"

class ObstacleColorChange : public tb::Component {
 public:
  // A frame without a curve (no keys) blends linearly.
  struct ColorFrameKey {
    tb::Color from{};
    tb::Color to{};
    float duration = 0.0f;
    tb::AnimationCurve pattern;
    static void Describe(tb::Fields<ColorFrameKey>& f) {
      f.Add("from", &ColorFrameKey::from)
          .Add("to", &ColorFrameKey::to)
          .Add("duration", &ColorFrameKey::duration)
          .Add("pattern", &ColorFrameKey::pattern);
    }
  };

  void StartColorChange() { _player._started = true; }
  void PauseColorChange() { _player._started = false; }
  void StopColorChange() { _player._started = false; }
  bool IsStarted() const { return _player._started; }

  void ClearFrames() { _frame.clear(); }
  void AddFrame(const ColorFrameKey& key) { _frame.push_back(key); }
  // An all-zero record out of range.
  ColorFrameKey GetFrame(int index) const;
  int GetFrameCount() const { return static_cast<int>(_frame.size()); }
  bool RemoveFrameKey(int index);

  void Awake() override;
  void Start() override { _player._timerElapsed = 0.0f; }
  void Update() override;

  static void Describe(tb::Fields<ObstacleColorChange>& f) {
    f.Add("_startAtAwake", &ObstacleColorChange::_startAtAwake)
        .Add("_delayTime", &ObstacleColorChange::_delayTime)
        .Add("_isPingPongLoop", &ObstacleColorChange::_isPingPongLoop)
        .Add("_frame", &ObstacleColorChange::_frame);
  }

 private:
  bool _startAtAwake = true;
  float _delayTime = 0.0f;
  bool _isPingPongLoop = true;
  std::vector<ColorFrameKey> _frame;
  tb::Handle<tb::MeshRenderer> _renederer;
  ObstacleFramePlayer<tb::Color> _player;
};
