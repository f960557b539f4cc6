/*
 * Keeps keyframes sorted by time and samples a smooth curve through them. Evaluate first brings
 * the time into the key range by the wrap modes, then finds the two keys around it by binary
 * search and blends them with Hermite. That search and the one in AddKey both depend on the sorted
 * order, which set_keys establishes and AddKey and MoveKey preserve.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace tb {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// With keys from 1 to 3 and time 3.5, Loop gives 1 + 0.5 = 1.5 and PingPong, running backwards,
// gives 2.5.
float Wrap(WrapMode mode, float time, float first, float length) {
  switch (mode) {
    case WrapMode::Loop:
      return first + Repeat(time - first, length);
    case WrapMode::PingPong:
      return first + PingPong(time - first, length);
    case WrapMode::Clamp:
      break;
  }
  return time;  // the caller clamps
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  // Keys sharing a time form a jump; this also avoids dividing by zero.
  if (!(dt > 0.0f)) return k1.value;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // The tangents are per unit of time while s runs from 0 to 1, hence the factor dt. With values 0
  // and 10, flat tangents and s = 0.5, the result is 5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
  return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return EaseInOut(t0, value, t1, value); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  if (std::isnan(time)) time = first;
  if (time < first) time = Wrap(preWrapMode, time, first, last - first);
  if (time > last) time = Wrap(postWrapMode, time, first, last - first);
  // Clamp mode, and infinite times that wrapping cannot place.
  if (!(time >= first)) return keys_.front().value;
  if (!(time <= last)) return keys_.back().value;
  // Leaving out the first and last key keeps both next - 1 and next valid. With keys at 0, 1, 1, 2
  // and time 1, the segment starts at the second key of the pair, so the later value wins.
  const auto next =
      std::upper_bound(keys_.begin() + 1, keys_.end() - 1, time, [](float t, const Keyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // Checked before the erase, so that a refused move leaves the curve unchanged.
  for (int i = 0; i < length(); ++i) {
    if (i != index && keys_[i].time == key.time) return -1;
  }
  keys_.erase(keys_.begin() + index);
  // The index may shift: with keys at 0, 1, 2, moving key 0 to time 1.5 returns 1.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

}  // namespace tb
