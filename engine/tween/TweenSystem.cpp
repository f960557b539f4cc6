#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace tb {

TweenSystem::TweenSystem() : rng_(Engine::Current().seed()) {}

void TweenSystem::Tweens() {
  if (running_.empty()) return;
  const TimeState& time = Engine::Current().time();
  // Index loop up to the current size: callbacks may add tweens, which wait
  // for the next frame, and may null entries out (adopted by a sequence).
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = running_[i].get();
    if (!t || t->killed) continue;
    t->elapsed += t->unscaled ? time.step_unscaled_delta : time.step_delta;
    // A plain-value tween runs game code in its getter and setter: one that
    // throws is logged and dropped, and the other tweens go on.
    try {
      if (Reached(t->elapsed, t->TotalTime()))
        Finish(*t, true);
      else if (!t->Goto(static_cast<float>(t->elapsed)))
        t->killed = true;
    } catch (...) {
      const Object* o = t->target.object.Get();
      LogCurrentException("a tween of " + (o ? o->DebugName() : std::string("no object")));
      t->killed = true;
    }
  }
  std::erase_if(running_, [](const std::shared_ptr<TweenCore>& t) { return !t || t->killed; });
}

void TweenSystem::Add(std::shared_ptr<TweenCore> core) { running_.push_back(std::move(core)); }

std::shared_ptr<TweenCore> TweenSystem::Adopt(const TweenCore& core) {
  // Newest first: a sequence is usually filled right after its tweens are made.
  for (auto it = running_.rbegin(); it != running_.rend(); ++it)
    if (it->get() == &core) {
      if (core.killed) return nullptr;
      return std::move(*it);
    }
  return nullptr;
}

void TweenSystem::Finish(TweenCore& core, bool complete) {
  if (core.killed) return;
  core.killed = true;
  if (!complete) return;
  if (core.loops < 0) core.loops = 1;
  core.completing = true;
  const bool alive = core.Goto(core.TotalTime());
  core.completing = false;
  if (alive) core.on_complete();
}

int TweenSystem::Kill(const void* key, bool complete) {
  if (!key) return 0;
  int count = 0;
  // Tweens started by the OnComplete callbacks below are new: leave them be.
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = running_[i].get();
    if (!t || t->killed || t->target.key != key) continue;
    ++count;
    Finish(*t, complete);
  }
  return count;
}

int TweenSystem::KillAll(bool complete) {
  int count = 0;
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = running_[i].get();
    if (!t || t->killed) continue;
    ++count;
    Finish(*t, complete);
  }
  return count;
}

bool TweenSystem::IsTweening(const void* key) const {
  return key && std::any_of(running_.begin(), running_.end(),
                            [key](const auto& t) { return t && !t->killed && t->target.Is(key); });
}

int TweenSystem::RunningCount() const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                        [](const auto& t) { return t && !t->killed && t->target.Alive(); }));
}

float TweenSystem::Random01() {
  // splitmix64: small, seedable, and the same everywhere.
  std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace tb
