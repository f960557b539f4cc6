// Frame time. Scaled delta = unscaled delta x time scale. Several writers
// pause and resume the game; holds keep one writer's resume from undoing
// another's pause: the effective scale is 0 while any hold exists. Holds are
// per owner, not counted: pausing twice with one owner holds once, and one
// Resume by that owner lifts it.
//
// Time since start is kept so that N frames of one delta read exactly N x
// delta (one product, not N rounded sums), and timers compare with
// Reached(), which allows kTimeTolerance of slack: at 1/60 s a 0.5 s wait
// started at 0 ends in frame 30, not 31.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace tb {

// Far below any frame's length, far above the rounding of hours of frames.
inline constexpr double kTimeTolerance = 1e-6;
inline bool Reached(double now, double due) { return now + kTimeTolerance >= due; }

// Seconds as a sum of steps: a run of equal steps is one product.
struct StepClock {
  double base = 0;
  double step = 0;
  std::uint64_t count = 0;
  double Now() const { return base + step * static_cast<double>(count); }
  void Advance(double delta) {
    if (delta != step) {
      base = Now();
      step = delta;
      count = 0;
    }
    ++count;
  }
};

struct TimeState {
  double time = 0;           // scaled seconds since start, at this frame
  double unscaled_time = 0;  // real seconds since start, at this frame
  float delta = 0;
  float unscaled_delta = 0;
  double step_delta = 0;  // this frame's deltas before rounding to float
  double step_unscaled_delta = 0;
  float fixed_delta = 0.02f;
  bool in_fixed_step = false;
  std::uint64_t frame = 0;
  float base_scale = 1;
  std::set<std::string> holds;
  StepClock scaled_clock, unscaled_clock;

  float Scale() const { return holds.empty() ? base_scale : 0.0f; }
  // Starts a frame of `unscaled` real seconds at the current scale.
  void Advance(double unscaled) {
    step_unscaled_delta = unscaled;
    step_delta = unscaled * Scale();
    unscaled_delta = static_cast<float>(step_unscaled_delta);
    delta = static_cast<float>(step_delta);
    unscaled_clock.Advance(step_unscaled_delta);
    scaled_clock.Advance(step_delta);
    unscaled_time = unscaled_clock.Now();
    time = scaled_clock.Now();
  }
};

// Static facade over the running engine's time.
class Time {
 public:
  static float deltaTime();  // the fixed delta inside fixed steps
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float fixedDeltaTime();
  static std::uint64_t frameCount();
  static float timeScale();               // effective
  static void SetTimeScale(float scale);  // the base value
  static void Pause(const std::string& owner);
  static void Resume(const std::string& owner);
  static bool Paused();
};

}  // namespace tb
