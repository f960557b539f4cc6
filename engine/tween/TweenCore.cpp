/*
 * Locate splits a tween's clock into a loop index and a fraction, Eased bends the fraction, and
 * LeafTween::Goto hands the result to Apply.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace tb {

TweenCore::LoopPos TweenCore::Locate(float local, float span) const {
  const int last = loops > 0 ? loops - 1 : 0;
  if (span <= 0) return {last, 1.0f};
  // Two loops of 0.5 s at time 1 give loop 1 at fraction 1; the division below would give loop 2
  // at 0, the start pose.
  if (loops > 0 && local >= span * static_cast<float>(loops)) return {last, 1.0f};
  const float q = std::max(local, 0.0f) / span;
  const float whole = std::floor(std::min(q, 1e9f));
  return {static_cast<int>(whole), q - whole};
}

float TweenCore::Eased(float fraction) const {
  // A curve without keys would freeze the tween at its start; treat it as linear.
  if (curve) return curve->length() > 0 ? curve->Evaluate(fraction) : fraction;
  return Evaluate(ease, fraction);
}

bool LeafTween::Goto(float t) {
  if (!target.Alive()) return false;
  if (t < delay) return true;
  Object* o = target.object.Get();
  if (!started_) {
    started_ = true;
    // Read on the first pose after the delay, so changes made to the target until then count.
    if (!has_from) Capture(o);
  }
  const LoopPos p = Locate(t - delay, duration);
  const bool backwards = loop_type == LoopType::Yoyo && p.index % 2 == 1;
  Apply(o, Eased(backwards ? 1.0f - p.fraction : p.fraction));
  return true;
}

}  // namespace tb
