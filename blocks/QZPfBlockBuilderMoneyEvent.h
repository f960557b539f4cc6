// The figure's idle money ticker: one beside the figure builder on every
// figure template. Started and stopped through the builder by the build
// task; while started it fires OnFireMoneyEvent once per 3.0 units of game
// time scaled by the global speed (tap speed, speed-up booster), at most
// once a frame, carrying any remainder over.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZPfBlockBuilderMoneyEvent : public tb::Component {
 public:
  static constexpr float kTickInterval = 3.0f;

  tb::Callback<> OnFireMoneyEvent;  // set by the builder at creation

  void StartMoneyEvent() {
    _elapsed = 0.0f;
    _flagStarted = true;
  }
  void StopMoneyEvent() {
    _flagStarted = false;
    _elapsed = 0.0f;
  }
  bool IsStarted() const { return _flagStarted; }
  float Elapsed() const { return _elapsed; }

  void Update() override;
  // One frame of `dt` seconds at `speed`.
  void _Advance(float speed, float dt);

 private:
  bool _flagStarted = false;
  float _elapsed = 0.0f;
};
