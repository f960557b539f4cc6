// A handle to a timeline of tweens and callbacks, run as one tween:
//   Sequence s = Sequence::Create();
//   s.Append(DOMove(t, a, 0.5f)).Join(DOScale(t, 2.0f, 0.5f)).AppendInterval(0.1f).AppendCallback(cb);
// Fill it in the call that makes it: once it has started, additions are
// refused with a warning. Appended tweens leave the run list; the sequence
// drives them from then on (see SequenceTween.h for the rules).
#pragma once

#include "engine/tween/Tween.h"

namespace tb {

class Sequence : public Tween {
 public:
  using Tween::Tween;
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the tween or callback placed last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback<> call);
  Sequence& InsertCallback(float at, Callback<> call);

  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetEase(AnimationCurve curve) { return Self(Tween::SetEase(std::move(curve))); }
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  Sequence& SetUnscaled(bool unscaled = true) { return Self(Tween::SetUnscaled(unscaled)); }
  Sequence& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
  Sequence& OnComplete(Callback<> callback) { return Self(Tween::OnComplete(std::move(callback))); }
  template <class Fn>
  Sequence& OnComplete(Object* owner, Fn fn) {
    return Self(Tween::OnComplete(owner, std::move(fn)));
  }

 private:
  Sequence& Self(Tween&) { return *this; }
  enum class Where { End, LastStart, At };
  Sequence& Place(Where where, float at, const Tween& tween);
};

}  // namespace tb
