// The frame-list player that the keyframed animators share: waits out the
// start delay, then plays frame after frame forward (and back when
// ping-pong), carrying the excess time into the next frame (one change per
// update), and blends each frame's start and end by its curve. The animators
// own a player each and write the value it gives to their property.
#pragma once

#include "effects/EffectSupport.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

// Goes to the frame after `index` (before it when playing backward, turning
// at the ends when ping-pong, wrapping when not); true when that completes a
// pass through the list (back at frame 0 going forward).
inline bool ObstacleFrameStep(int& index, bool& forward, int count, bool pingPong) {
  if (!pingPong) {
    index = index + 1 < count ? index + 1 : 0;
    forward = true;
    return index == 0;
  }
  if (forward) {
    if (index + 1 < count)
      ++index;
    else
      forward = false;  // the last frame again, reversed
    return false;
  }
  if (index > 0) {
    --index;
    return false;
  }
  forward = true;
  return true;
}

// Eased progress of a frame: t = 1 for a frame without time; a curve without
// keys is a straight line.
inline float ObstacleFrameEase(float elapsed, float duration, const tb::AnimationCurve* pattern) {
  const float t = tb::Clamp01(effects::Progress(elapsed, duration));
  return tb::Clamp01(pattern && pattern->length() > 0 ? pattern->Evaluate(t) : t);
}

template <class V>
class ObstacleFramePlayer {
 public:
  struct Frame {
    V from{};
    V to{};
    float duration = 0.0f;
    const tb::AnimationCurve* pattern = nullptr;
  };

  // One update of dt seconds over `count` frames (frameAt(i) gives frame i).
  // True, with `out` set, when a value is due; false while the delay runs or
  // the list is empty. A list that shrank under the current frame restarts.
  template <class FrameAt>
  bool Update(float dt, float delay, int count, bool pingPong, FrameAt frameAt, V& out) {
    _timerElapsed += dt;
    if (_timerElapsed < delay) return false;
    if (count <= 0) return false;
    if (_currentFrameIndex >= count) _currentFrameIndex = -1;
    if (_currentFrameIndex == -1) {
      _currentFrameIndex = 0;
      _currentDirection = true;
      _currentElapsed = 0.0f;
      _Play(frameAt(0));
    }
    _currentElapsed += dt;
    Frame f = frameAt(_currentFrameIndex);
    if (_currentElapsed > f.duration) {
      _currentElapsed -= f.duration;
      ObstacleFrameStep(_currentFrameIndex, _currentDirection, count, pingPong);
      f = frameAt(_currentFrameIndex);
      _Play(f);
    }
    const float e = ObstacleFrameEase(_currentElapsed, f.duration, f.pattern);
    out = _start + (_end - _start) * e;
    return true;
  }

  // Back to "not begun"; the next update waits out the delay again.
  void Rewind() {
    _timerElapsed = 0.0f;
    _currentFrameIndex = -1;
  }

  int _currentFrameIndex = -1;
  bool _currentDirection = true;
  float _currentElapsed = 0.0f;
  float _timerElapsed = 0.0f;
  bool _started = false;
  V _start{};
  V _end{};

 private:
  void _Play(const Frame& f) {
    _start = _currentDirection ? f.from : f.to;
    _end = _currentDirection ? f.to : f.from;
  }
};
