// Handles to running tweens, returned by the DO... functions and sequences.
// A handle holds its tween weakly: once the tween ends or is killed, every
// call on the handle does nothing. Setters chain:
//   DOScale(t, 1.3f, 0.15f).From(1.0f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
#pragma once

#include <concepts>
#include <memory>

#include "engine/math/Euler.h"
#include "engine/tween/TweenCore.h"

namespace tb {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // Eases by the curve sampled over normalised time [0, 1].
  Tween& SetEase(AnimationCurve curve);
  // Seconds before the tween begins; a from-value is shown during them.
  Tween& SetDelay(float seconds);
  // Number of loops; -1 is endless, 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on real time, so it plays while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  // Ties the tween's life and Kill(target) to `target`.
  Tween& SetTarget(Object* target);
  Tween& OnComplete(Callback<> callback);
  template <class Fn>
  Tween& OnComplete(Object* owner, Fn fn) {
    return OnComplete(Callback<>(owner, std::move(fn)));
  }

  // Running: not yet finished, killed or dropped with its target.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Stops it where it stands, or first jumps to the end and calls OnComplete.
  // Inside a sequence the tween is only dropped.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  float Duration() const;  // one loop, in seconds

  // For sequences and typed handles: the tween while it runs, else null.
  std::shared_ptr<TweenCore> core() const;

 private:
  std::weak_ptr<TweenCore> core_;
};

// A tween on one value of type T, with the from-value setters.
template <class T>
class Tweener : public Tween {
 public:
  using Tween::Tween;

  Tweener& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Tweener& SetEase(AnimationCurve curve) { return Self(Tween::SetEase(std::move(curve))); }
  Tweener& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Tweener& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  Tweener& SetUnscaled(bool unscaled = true) { return Self(Tween::SetUnscaled(unscaled)); }
  Tweener& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
  Tweener& OnComplete(Callback<> callback) { return Self(Tween::OnComplete(std::move(callback))); }
  template <class Fn>
  Tweener& OnComplete(Object* owner, Fn fn) {
    return Self(Tween::OnComplete(owner, std::move(fn)));
  }

  // Starts from `value` instead of the current one; written at once.
  Tweener& From(const T& value) {
    if (auto c = core()) static_cast<ValueTween<T>&>(*c).SetFrom(value);
    return *this;
  }
  // Runs from the to-value back to the current value; written at once.
  Tweener& From() {
    if (auto c = core()) static_cast<ValueTween<T>&>(*c).SetFromCurrent();
    return *this;
  }
  Tweener& From(float uniform) requires std::same_as<T, Vec3> { return From(Vec3(uniform)); }
  Tweener& From(const Vec3& euler_degrees) requires std::same_as<T, Quat> { return From(EulerToQuat(euler_degrees)); }

 private:
  Tweener& Self(Tween&) { return *this; }
};

}  // namespace tb
