// Runs every tween: advances them in the frame's tween phase (after routines
// and delayed calls, before LateUpdate), completes, kills and drops them.
// Driven by the Engine; drives the tweens' setters and OnComplete callbacks.
//
// Timing: a tween made before the tween phase advances in that same phase by
// the frame's delta (scaled, or unscaled when asked); one made during the
// phase (in a callback) first advances in the next frame. It reaches its end
// in the first phase where the elapsed time is at least delay + duration x
// loops (see Reached in Time.h: at 1/60 s a 1 s tween ends in frame 60),
// writes the exact end value, then calls OnComplete once.
// Tweens ignore the active flag of their target's object; they die, without a
// callback, when the target is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace tb {

class TweenSystem final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Tweens;
  TweenSystem();
  static TweenSystem& Get() { return Engine::Current().System<TweenSystem>(); }

  void Tweens() override;

  void Add(std::shared_ptr<TweenCore> core);
  // Takes a top-level tween out of the run list, for a sequence to drive.
  // Null when it is not there (already nested, or dead).
  std::shared_ptr<TweenCore> Adopt(const TweenCore& core);
  // Ends a top-level tween; with `complete` it first jumps to its end value
  // (an endless one to the end of a loop) and calls OnComplete.
  void Finish(TweenCore& core, bool complete);

  // By target identity; returns how many tweens were ended.
  int Kill(const void* key, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* key) const;
  int RunningCount() const;

  // Shakes draw their paths from this stream, seeded from the engine's seed.
  void SetSeed(std::uint64_t seed) { rng_ = seed; }
  float Random01();

 private:
  std::vector<std::shared_ptr<TweenCore>> running_;
  std::uint64_t rng_ = 0;
};

}  // namespace tb
