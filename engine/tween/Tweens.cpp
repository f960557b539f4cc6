/*
 * Builds the transform tweens and shakes, and passes kill and query calls on to the TweenSystem.
 * Each DO call pairs a getter with a setter and hands both to tween_detail::Start, which turns
 * away dead targets, ties the tween to the object and queues it. Shakes use another core type, so
 * they do those steps themselves.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/ShakeTween.h"

namespace tb {

namespace tween_detail {
// Infinity becomes 0 too, as do NaN and negatives. A zero span makes TotalTime() just the delay,
// even for endless loops.
float SafeDuration(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }
}  // namespace tween_detail

namespace {

// The downcast is unchecked: it relies on the tween's target being the Transform given to the DO
// call.
Transform* T(Object* o) { return static_cast<Transform*>(o); }

// One local-scale axis, the others left as they are.
Tweener<float> ScaleAxis(Transform* t, int axis, float to, float duration) {
  return tween_detail::Start<float>(
      t, [axis](Object* o) { return T(o)->localScale()[axis]; },
      [axis](Object* o, const float& v) {
        // Reads the whole scale again at each step, so tweens on different axes can run together:
        // (1, 2, 3) with axis 0 at 5 becomes (5, 2, 3).
        Vec3 s = T(o)->localScale();
        s[axis] = v;
        T(o)->set_localScale(s);
      },
      to, duration);
}

}  // namespace

Tweener<Vec3> DOMove(Transform* t, const Vec3& to, float duration) {
  return tween_detail::Start<Vec3>(
      t, [](Object* o) { return T(o)->position(); }, [](Object* o, const Vec3& v) { T(o)->set_position(v); }, to,
      duration);
}

Tweener<Vec3> DOLocalMove(Transform* t, const Vec3& to, float duration) {
  return tween_detail::Start<Vec3>(
      t, [](Object* o) { return T(o)->localPosition(); }, [](Object* o, const Vec3& v) { T(o)->set_localPosition(v); },
      to, duration);
}

Tweener<Quat> DORotate(Transform* t, const Quat& to, float duration) {
  // Slerp expects unit quaternions, so the end value is normalised once here.
  return tween_detail::Start<Quat>(
      t, [](Object* o) { return T(o)->rotation(); }, [](Object* o, const Quat& q) { T(o)->set_rotation(q); },
      Normalize(to), duration);
}

// Full turns are lost in the conversion: from no rotation, 360 degrees about an axis shows no
// turn, and 270 goes 90 the other way.
Tweener<Quat> DORotate(Transform* t, const Vec3& euler_degrees, float duration) {
  return DORotate(t, EulerToQuat(euler_degrees), duration);
}

Tweener<Quat> DOLocalRotate(Transform* t, const Quat& to, float duration) {
  return tween_detail::Start<Quat>(
      t, [](Object* o) { return T(o)->localRotation(); }, [](Object* o, const Quat& q) { T(o)->set_localRotation(q); },
      Normalize(to), duration);
}

Tweener<Quat> DOLocalRotate(Transform* t, const Vec3& euler_degrees, float duration) {
  return DOLocalRotate(t, EulerToQuat(euler_degrees), duration);
}

Tweener<Vec3> DOScale(Transform* t, const Vec3& to, float duration) {
  return tween_detail::Start<Vec3>(
      t, [](Object* o) { return T(o)->localScale(); }, [](Object* o, const Vec3& v) { T(o)->set_localScale(v); }, to,
      duration);
}

Tweener<Vec3> DOScale(Transform* t, float to, float duration) { return DOScale(t, Vec3(to), duration); }
Tweener<float> DOScaleX(Transform* t, float to, float duration) { return ScaleAxis(t, 0, to, duration); }
Tweener<float> DOScaleY(Transform* t, float to, float duration) { return ScaleAxis(t, 1, to, duration); }
Tweener<float> DOScaleZ(Transform* t, float to, float duration) { return ScaleAxis(t, 2, to, duration); }

Tween DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato, float randomness, bool snap,
                      bool fade_out) {
  if (!t || !t->alive()) return {};
  TweenSystem& system = TweenSystem::Get();
  // The random source holds the system by reference and may only be called while that system
  // exists.
  auto core = std::make_shared<ShakeTween>(tween_detail::SafeDuration(duration), strength, vibrato, randomness,
                                           fade_out, snap, [&system] { return system.Random01(); });
  // Kill and IsTweening compare addresses taken from an Object pointer, so the key must be that
  // same base address.
  core->target.key = static_cast<const Object*>(t);
  core->target.object = t;
  core->target.tied_object = true;
  // Made before the move below, which empties core.
  Tween handle(core);
  system.Add(std::move(core));
  return handle;
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snap,
                      bool fade_out) {
  return DOShakePosition(t, duration, Vec3(strength), vibrato, randomness, snap, fade_out);
}

// Null ends nothing and returns 0. Ended tweens stay in the run list, marked killed, until the
// next tween phase erases them.
int Kill(const Object* target, bool complete) { return TweenSystem::Get().Kill(target, complete); }
int KillAll(bool complete) { return TweenSystem::Get().KillAll(complete); }
bool IsTweening(const Object* target) { return TweenSystem::Get().IsTweening(target); }

}  // namespace tb
