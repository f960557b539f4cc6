// A position shake: the local position jolts through a random path around
// the position it had when the shake began and comes back to it exactly at
// the end. Made by DOShakePosition; the path is drawn from the TweenSystem's
// seeded stream when the shake is made, so a fixed seed replays it.
//
// `vibrato` is the number of jolts over the whole shake (at least 1), each
// turned away from the opposite of the last by up to `randomness` degrees
// (0..180). Axes with zero strength stay still. With `fade_out` the jolts
// shrink linearly to nothing; `snap` rounds the written position to whole
// units. The clock is linear unless an ease is set.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace tb {

class ShakeTween final : public LeafTween {
 public:
  ShakeTween(float duration, const Vec3& strength, int vibrato, float randomness, bool fade_out, bool snap,
             const std::function<float()>& random01);

  const std::vector<Vec3>& path() const { return path_; }  // offsets; first and last are zero

 protected:
  void Capture(Object* target) override;
  void Apply(Object* target, float eased) override;

 private:
  std::vector<Vec3> path_;
  Vec3 start_{0};
  bool snap_;
};

}  // namespace tb
