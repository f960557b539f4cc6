// Small pieces the effects share: progress that never divides by zero, the
// [0, 360) angle wrap, canvas units to pixels, the hub's pools, and
// a guard that hands a pooled effect back when the routine showing it stops
// before the show ends (a hidden screen ends the routines it ran).
#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Euler.h"

class ObjectPoolManager;

namespace effects {

// elapsed / duration, or 1 once there is no time to take (duration <= 0 or not a number).
float Progress(float elapsed, float duration);
// Whole turns taken off until the angle lies in [0, 360).
float ToValidEulerAngle(float angle);
tb::Vec3 ToValidEulerAngle(const tb::Vec3& angles);
// Canvas units of guiObject's canvas to screen pixels (the world units of an
// overlay canvas); unchanged without a canvas of some size.
tb::Vec3 CanvasToScreen(const tb::Vec3& canvasPoint, const tb::Transform* guiObject);
// The hub's pools; null without a hub.
ObjectPoolManager* Pool();

// Armed while a show runs; unless disarmed, its end (the routine's frame
// destroyed) returns the effect through `returner`, when the effect is still
// handed out (an effect being parked is inactive already).
template <class E>
class ReturnOnCancel {
 public:
  using Returner = void (*)(E*);
  ReturnOnCancel(E* effect, Returner returner) : effect_(effect), returner_(returner) {}
  ReturnOnCancel(const ReturnOnCancel&) = delete;
  ReturnOnCancel& operator=(const ReturnOnCancel&) = delete;
  ~ReturnOnCancel() {
    if (!armed_) return;
    E* e = effect_.Get();
    if (e && e->object() && e->object()->activeSelf()) returner_(e);
  }
  void Disarm() { armed_ = false; }

 private:
  tb::Handle<E> effect_;
  Returner returner_;
  bool armed_ = true;
};

}  // namespace effects
