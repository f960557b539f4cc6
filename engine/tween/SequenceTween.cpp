/*
 * Poses children and fires callbacks for a given clock time. Items can be added until the first
 * Goto past the delay sets started_. From then on Goto turns the clock into a loop and a timeline
 * position, and Seek brings the items there through their own Goto. When the loop index changes,
 * the loop in progress is finished before the per-loop marks are cleared.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace tb {

bool SequenceTween::Insert(float at, std::shared_ptr<TweenCore> tween) {
  if (started_ || !tween) return false;
  if (tween->loops < 0) {
    LogWarning("an endless tween in a sequence plays one loop");
    tween->loops = 1;
  }
  at = std::isfinite(at) && at > 0 ? at : 0.0f;
  tween->nested = true;
  // The span is the latest end, not a sum: a 0.5 s child at 0.2 stretches a 0.6 s timeline to 0.7.
  span_ = std::max(span_, at + tween->TotalTime());
  last_start_ = at;
  items_.push_back(Item{at, std::move(tween), {}});
  return true;
}

bool SequenceTween::InsertCallback(float at, Callback<> call) {
  if (started_) return false;
  at = std::isfinite(at) && at > 0 ? at : 0.0f;
  span_ = std::max(span_, at);
  last_start_ = at;
  items_.push_back(Item{at, nullptr, std::move(call)});
  return true;
}

bool SequenceTween::Extend(float seconds) {
  if (started_) return false;
  if (std::isfinite(seconds) && seconds > 0) span_ += seconds;
  return true;
}

bool SequenceTween::Goto(float t) {
  if (!target.Alive()) return false;
  if (t < delay) return true;
  started_ = true;
  const LoopPos p = Locate(t - delay, span_);
  if (p.index != loop_) {
    // Finish the loop in progress, then set up the new one.
    const bool was_backwards = loop_type == LoopType::Yoyo && loop_ % 2 == 1;
    Seek(was_backwards ? 0.0f : span_, !was_backwards);
    // A callback run by Seek may have killed this sequence.
    if (killed && !completing) return true;
    if (loop_type == LoopType::Restart) Rewind();
    for (Item& it : items_) it.done = false;
    loop_ = p.index;
  }
  // With Yoyo, no delay and a span of 1, t = 1.25 is loop 1 at fraction 0.25, posed at 0.75.
  const bool backwards = loop_type == LoopType::Yoyo && loop_ % 2 == 1;
  Seek(span_ * Eased(backwards ? 1.0f - p.fraction : p.fraction), !backwards);
  return true;
}

void SequenceTween::Seek(float s, bool forward) {
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n; ++k) {
    // The reference survives callbacks because started_ stops items_ from growing.
    Item& it = items_[forward ? k : n - 1 - k];
    if (!it.tween) {
      if (forward && !it.done && s >= it.at) {
        it.done = true;
        it.call();
        if (killed && !completing) return;
      }
      continue;
    }
    TweenCore& c = *it.tween;
    if (c.killed) continue;
    const float total = c.TotalTime();
    float ct = std::min(s - it.at, total);
    if (ct < c.delay) {
      // Not begun: leave it alone, unless the clock ran back over it.
      if (!it.touched || forward) continue;
      // LeafTween::Goto ignores times before the delay, so the child is posed exactly at it, which
      // is its start.
      ct = c.delay;
    }
    // A child past its end keeps the same clamped time, so it is posed there once and then left
    // alone.
    if (ct != it.last) {
      it.touched = true;
      it.last = ct;
      if (!c.Goto(ct)) {
        c.killed = true;
        continue;
      }
    }
    if (forward && !it.done && ct >= total) {
      it.done = true;
      c.on_complete();
      if (killed && !completing) return;
    }
  }
}

// Runs in reverse so that, of several children writing the same value, the first one added writes
// its start last. Resetting `last` to -1, below any child time, makes the next Seek pose each
// child again.
void SequenceTween::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween && it->touched && !it->tween->killed)
      if (!it->tween->Goto(it->tween->delay)) it->tween->killed = true;
    it->last = -1;
  }
}

}  // namespace tb
