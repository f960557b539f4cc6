// The calls game code tweens with: moves, turns, scales, shakes, colours,
// fades, UI rectangles and plain values, plus kill-by-target. Each starts a
// tween on the TweenSystem and returns its handle (an empty one, on which
// every call does nothing, when the target is null or already destroyed).
// Durations below 0 count as 0. Ease: kDefaultEase (OutQuad) unless set.
//
// Targets: a transform tween's target is the Transform, a graphic's is the
// graphic, a shared material's is the material itself (held weakly: the tween
// dies with the last owner of the material). Kill(target) ends the top-level
// tweens and sequences made on, or tied with SetTarget to, exactly that
// target; tweens already inside a sequence go with their sequence.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace tb {

class RectTransform;

namespace tween_detail {

float SafeDuration(float seconds);

template <class T>
Tweener<T> Launch(std::shared_ptr<ValueTween<T>> core, float duration) {
  core->duration = SafeDuration(duration);
  Tweener<T> handle(core);
  TweenSystem::Get().Add(std::move(core));
  return handle;
}

template <class T>
Tweener<T> Start(Object* target, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, const T& to,
                 float duration) {
  if (!target || !target->alive()) return {};
  auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to);
  core->target.key = static_cast<const Object*>(target);
  core->target.object = target;
  core->target.tied_object = true;
  return Launch(std::move(core), duration);
}

template <class T, class V>
Tweener<T> StartShared(const std::shared_ptr<V>& value, typename ValueTween<T>::Getter get,
                       typename ValueTween<T>::Setter set, const T& to, float duration) {
  if (!value) return {};
  auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to);
  core->target.key = value.get();
  core->target.shared = value;
  core->target.tied_shared = true;
  return Launch(std::move(core), duration);
}

}  // namespace tween_detail

// Transforms. Rotations take the shortest way to the target orientation.
Tweener<Vec3> DOMove(Transform* t, const Vec3& to, float duration);
Tweener<Vec3> DOLocalMove(Transform* t, const Vec3& to, float duration);
Tweener<Quat> DORotate(Transform* t, const Vec3& euler_degrees, float duration);
Tweener<Quat> DORotate(Transform* t, const Quat& to, float duration);
Tweener<Quat> DOLocalRotate(Transform* t, const Vec3& euler_degrees, float duration);
Tweener<Quat> DOLocalRotate(Transform* t, const Quat& to, float duration);
Tweener<Vec3> DOScale(Transform* t, const Vec3& to, float duration);  // local scale
Tweener<Vec3> DOScale(Transform* t, float to, float duration);        // all three axes
Tweener<float> DOScaleX(Transform* t, float to, float duration);      // the other axes stay
Tweener<float> DOScaleY(Transform* t, float to, float duration);
Tweener<float> DOScaleZ(Transform* t, float to, float duration);

// UI rectangles: the anchored position and the size delta.
Tweener<Vec2> DOAnchorPos(RectTransform* t, const Vec2& to, float duration);
Tweener<Vec2> DOSizeDelta(RectTransform* t, const Vec2& to, float duration);

// Shakes the local position (see ShakeTween.h).
Tween DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato = 10, float randomness = 90,
                      bool snap = false, bool fade_out = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snap = false, bool fade_out = true);

// Plain values through a getter and a setter (float, Vec2, Vec3, Vec4,
// Color, Quat). Untied: it lives until it ends unless given SetTarget.
template <class T>
Tweener<T> DOTo(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, const T& to, float duration) {
  if (!getter || !setter) return {};
  return tween_detail::Launch(
      std::make_shared<ValueTween<T>>([g = std::move(getter)](Object*) { return g(); },
                                      [s = std::move(setter)](Object*, const T& v) { s(v); }, to),
      duration);
}

// Anything with a colour: color() and set_color(Color).
template <class G>
concept Colored = requires(G& g, const Color& c) {
  { g.color() } -> std::convertible_to<Color>;
  g.set_color(c);
};
template <class G>
concept ColoredObject = Colored<G> && std::derived_from<G, Object>;

// Colours and fades of scene things (images, labels, sprites).
template <ColoredObject G>
Tweener<Color> DOColor(G* graphic, const Color& to, float duration) {
  return tween_detail::Start<Color>(
      graphic, [](Object* o) { return Color(static_cast<G*>(o)->color()); },
      [](Object* o, const Color& c) { static_cast<G*>(o)->set_color(c); }, to, duration);
}
template <ColoredObject G>
Tweener<float> DOFade(G* graphic, float alpha, float duration) {
  return tween_detail::Start<float>(
      graphic, [](Object* o) { return Color(static_cast<G*>(o)->color()).a; },
      [](Object* o, const float& a) {
        G* g = static_cast<G*>(o);
        g->set_color(Color(g->color()).WithAlpha(a));
      },
      alpha, duration);
}

// Colours and fades of shared values (materials).
template <Colored M>
Tweener<Color> DOColor(const std::shared_ptr<M>& material, const Color& to, float duration) {
  std::weak_ptr<M> weak = material;
  return tween_detail::StartShared<Color>(
      material, [weak](Object*) { return Color(weak.lock()->color()); },
      [weak](Object*, const Color& c) { weak.lock()->set_color(c); }, to, duration);
}
template <Colored M>
Tweener<float> DOFade(const std::shared_ptr<M>& material, float alpha, float duration) {
  std::weak_ptr<M> weak = material;
  return tween_detail::StartShared<float>(
      material, [weak](Object*) { return Color(weak.lock()->color()).a; },
      [weak](Object*, const float& a) {
        auto m = weak.lock();
        m->set_color(Color(m->color()).WithAlpha(a));
      },
      alpha, duration);
}

// Ends the tweens of `target`, or first completes them (values to their
// end, OnComplete called). Returns how many were running.
int Kill(const Object* target, bool complete = false);
template <class T>
int Kill(const std::shared_ptr<T>& shared, bool complete = false) {
  return TweenSystem::Get().Kill(shared.get(), complete);
}
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
template <class T>
bool IsTweening(const std::shared_ptr<T>& shared) {
  return TweenSystem::Get().IsTweening(shared.get());
}

}  // namespace tb
