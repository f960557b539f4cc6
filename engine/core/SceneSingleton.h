// "The one T of the scene", for managers and controllers: the instance that
// claimed the place while it lives, else the first active T in the scene
// (then remembered). One place per type in the running engine's state, whichever
// library asks; without a running engine there is none:
//   static ScoreManager* Instance() { return SceneSingleton<ScoreManager>::Get(); }
// A type that must stay alone claims the place in its Awake and lets a later
// copy go:
//   void Awake() override { if (!SceneSingleton<ScoreManager>::Claim(this)) Destroy(object()); }
// The place reads null once its holder is destroyed; Get() then looks again.
#pragma once

#include "engine/core/Engine.h"

namespace tb {

template <class T>
class SceneSingleton {
 public:
  // The holder, else the first active T in the running scene; null when none.
  static T* Get() {
    if (T* held = Held()) return held;
    if (!Engine::HasCurrent()) return nullptr;
    T* found = Engine::Current().FindObjectOfType<T>();
    Slot() = Handle<Object>(found);
    return found;
  }
  // The holder, without looking in the scene.
  static T* Held() { return Engine::HasCurrent() ? static_cast<T*>(Slot().Get()) : nullptr; }
  // Makes `self` the holder unless another live T holds the place; false then.
  static bool Claim(T* self) {
    T* held = Held();
    if (held && held != self) return false;
    Slot() = Handle<Object>(self);
    return true;
  }
  // Gives the place up, if `self` holds it.
  static void Release(const T* self) {
    if (Held() == self) Slot() = {};
  }

 private:
  struct Place {
    Handle<Object> holder;
  };
  static Handle<Object>& Slot() { return Engine::Current().state<Place>().holder; }
};

}  // namespace tb
