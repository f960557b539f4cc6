// "The one T of the scene", for managers and controllers: the instance that
// claimed the place while it lives, else the first active T in the scene
// (then remembered). One place per type for the whole process, whichever
// library asks:
//   static ScoreManager* Instance() { return SceneSingleton<ScoreManager>::Get(); }
// A type that must stay alone claims the place in its Awake and lets a later
// copy go:
//   void Awake() override { if (!SceneSingleton<ScoreManager>::Claim(this)) Destroy(object()); }
// The place reads null once its holder is destroyed; Get() then looks again.
#pragma once

#include <typeinfo>

#include "engine/core/Engine.h"

namespace tb {

// The process-wide place of one type (SceneSingleton.cpp).
Handle<Object>& SceneSingletonSlot(const std::type_info& type);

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
  static T* Held() { return static_cast<T*>(Slot().Get()); }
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
  static Handle<Object>& Slot() {
    static Handle<Object>& slot = SceneSingletonSlot(typeid(T));
    return slot;
  }
};

}  // namespace tb
