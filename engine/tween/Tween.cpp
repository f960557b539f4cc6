/*
 * Every call locks the weak pointer through core() and does nothing when the tween is gone or
 * killed. Setters write straight into the shared TweenCore, so copies of a handle change the same
 * tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenSystem.h"

namespace tb {

// A killed tween counts as gone even while something still owns it. The returned pointer keeps the
// tween alive while the caller uses it.
std::shared_ptr<TweenCore> Tween::core() const {
  auto c = core_.lock();
  return c && !c->killed ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core()) {
    c->ease = ease;
    // Eased prefers a curve over the ease, so an old one would hide the new setting.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto c = core()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = core()) c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = core()) {
    // Any negative count becomes -1, and 0 becomes 1.
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto c = core()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (auto c = core()) {
    c->target.key = static_cast<const Object*>(target);
    c->target.object = target;
    c->target.tied_object = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  if (auto c = core()) c->on_complete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  auto c = core();
  return c && c->target.Alive();
}

void Tween::Kill(bool complete) {
  auto c = core();
  if (!c) return;
  // The owning sequence skips children marked killed, so the flag is enough; `complete` has no
  // effect here.
  if (c->nested)
    c->killed = true;
  else
    TweenSystem::Get().Finish(*c, complete);
}

float Tween::Duration() const {
  auto c = core();
  return c ? c->Span() : 0.0f;
}

}  // namespace tb
