/*
 * The constructor draws a path of random offsets, and the running tween walks it, giving each
 * segment an equal share of the eased time. Capture reads the start position once and Apply adds
 * the current offset to it, so offsets never pile up from frame to frame. Loops repeat the same
 * path, since random numbers are drawn only in the constructor.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace tb {
namespace {

// A random unit vector within the axes that may move; zero when none may.
Vec3 RandomDirection(const Vec3& mask, const std::function<float()>& random01) {
  if (mask == Vec3(0)) return Vec3(0);
  // Points outside the unit sphere are rejected, as they would favour the corners of the cube;
  // very short ones are too small to divide by. The cap on attempts ensures an end whatever
  // random01 returns.
  for (int attempt = 0; attempt < 32; ++attempt) {
    const Vec3 v = Vec3(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1) * mask;
    const float len = Magnitude(v);
    if (len > 0.01f && len <= 1.0f) return v / len;
  }
  return Normalized(mask);
}

}  // namespace

ShakeTween::ShakeTween(float duration_seconds, const Vec3& strength, int vibrato, float randomness, bool fade_out,
                       bool snap, const std::function<float()>& random01)
    : snap_(snap) {
  duration = duration_seconds;
  ease = Ease::Linear;
  const Vec3 mask(strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f);
  const int jolts = std::max(1, vibrato);
  const float spread = Clamp(std::isfinite(randomness) ? randomness : 0.0f, 0.0f, 180.0f) * kDeg2Rad;
  path_.reserve(jolts + 2);
  path_.push_back(Vec3(0));
  Vec3 dir = RandomDirection(mask, random01);
  for (int i = 1; i <= jolts; ++i) {
    if (i > 1) {
      // Roughly back the other way, turned by up to `randomness`.
      const Vec3 r = RandomDirection(mask, random01);
      // The part of r at right angles to dir, so the angle below turns within the plane of the
      // two.
      const Vec3 side = Normalized(r - Dot(r, dir) * dir);
      const float angle = (random01() * 2 - 1) * spread;
      dir = Normalized(-dir * std::cos(angle) + side * std::sin(angle));
      // The sum can vanish, as when one axis is free and the angle is near 90 degrees.
      if (dir == Vec3(0)) dir = -RandomDirection(mask, random01);
    }
    // Four fading jolts get 1, 0.75, 0.5 and 0.25 of the strength.
    const float amount = fade_out ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1.0f;
    path_.push_back(dir * strength * amount);
  }
  path_.push_back(Vec3(0));
}

void ShakeTween::Capture(Object* target) { start_ = static_cast<Transform*>(target)->localPosition(); }

void ShakeTween::Apply(Object* target, float eased) {
  const int segments = static_cast<int>(path_.size()) - 1;
  const float x = Clamp01(eased) * static_cast<float>(segments);
  // At eased 1 with 11 segments x is 11; the limit keeps seg at 10, so seg + 1 is still the last
  // point.
  const int seg = std::min(segments - 1, static_cast<int>(x));
  Vec3 p = start_ + LerpUnclamped(path_[seg], path_[seg + 1], x - static_cast<float>(seg));
  if (snap_) p = Vec3(Round(p.x), Round(p.y), Round(p.z));
  static_cast<Transform*>(target)->set_localPosition(p);
}

}  // namespace tb
