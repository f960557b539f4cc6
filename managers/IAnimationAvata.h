// What the runner characters need of their animation driver (the effects
// implement it): idle on every call; shoot and dying unless already current.
#pragma once

class IAnimationAvata {
 public:
  virtual ~IAnimationAvata() = default;
  virtual void AnimIdle() {}
  virtual void AnimShoot() {}
  virtual void AnimDying() {}
};
