// Frame time. Scaled delta = unscaled delta x time scale. Several writers
// pause and resume the game; holds keep one writer's resume from undoing
// another's pause: the effective scale is 0 while any hold exists.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace tb {

struct TimeState {
  double time = 0;           // scaled seconds since start, at this frame
  double unscaled_time = 0;  // real seconds since start, at this frame
  float delta = 0;
  float unscaled_delta = 0;
  float fixed_delta = 0.02f;
  bool in_fixed_step = false;
  std::uint64_t frame = 0;
  float base_scale = 1;
  std::set<std::string> holds;
  float Scale() const { return holds.empty() ? base_scale : 0.0f; }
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
