// A keyframed float curve: cubic Hermite between keys (tangents are slopes
// in value per unit time), with wrap modes outside the key range. Tweens,
// animators and effects sample it; templates load its keys.
#pragma once

#include <vector>

namespace tb {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key; an infinite one holds the value (a step)

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys sharing a time keep their given order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: the S-shaped 3s^2 - 2s^3 between the keys.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Empty curve -> 0; one key -> its value; outside the keys per the wrap modes.
  float Evaluate(float time) const;

  // Inserts in time order and returns the index, or -1 (and changes nothing)
  // when a key already sits at that time. AddKey(time, value) has flat tangents.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Replaces key `index` and re-sorts; returns its new index, or -1 when
  // `index` is out of range or another key sits at the new time.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);  // out of range is ignored

  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  void set_keys(std::vector<Keyframe> keys);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace tb
