// What the bear's finish action needs of the texture scroll on its honey (the
// effects implement it): a factor on the scroll speed.
#pragma once

class IMaterialAnimation {
 public:
  virtual ~IMaterialAnimation() = default;
  virtual void set_SpeedMultiplier(float /*multiplier*/) {}
};
