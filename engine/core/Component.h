// Base of every behaviour attached to a scene object. The engine drives the
// lifecycle hooks (see Engine.h for the order); components host routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace tb {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject* object() const { return object_; }
  Transform* transform() const;
  const ComponentType& componentType() const { return *type_; }
  // TypeIdOf the component's own class; -1 before it is attached.
  int typeId() const { return type_ ? type_->id : -1; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Runs the routine up to its first wait, right here. Refused (null handle,
  // a warning) when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle) { handle.Stop(); }
  void StopAllRoutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Contacts, raised by the physics world on both objects.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Subscriptions dropped right after OnDisable: what OnEnable subscribes.
  Subscriptions& whileEnabled() { return while_enabled_; }
  // Subscriptions dropped right after OnDestroy: what Awake or Start subscribes.
  Subscriptions& whileAlive() { return while_alive_; }

  // "Object/Type", for logs.
  std::string DebugName() const override;

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t order_ = 0;  // creation order, breaks priority ties
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;  // OnEnable ran without a matching OnDisable
  bool destroy_queued_ = false;
  bool dying_ = false;  // inside its destroy
  Subscriptions while_enabled_, while_alive_;
};

// The subclass relation between component classes and the classes they are
// looked up as, learnt once per pair with a dynamic_cast and kept as the
// pointer adjustment, so that the casts of a lookup are table reads.
class ComponentCasts {
 public:
  template <class T>
  static T* Cast(Component* c) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Component>) {
      return c;
    } else {
      if (!c) return nullptr;
      const int from = c->typeId();
      if (from < 0) return dynamic_cast<T*>(c);
      const int to = TypeIdOf<U>();
      std::ptrdiff_t shift = kUnknown;
      if (const auto& rows = Rows(); static_cast<std::size_t>(from) < rows.size())
        if (const auto& row = rows[from]; static_cast<std::size_t>(to) < row.size()) shift = row[to];
      if (shift == kUnknown) return Learn(from, to, c, dynamic_cast<U*>(c));
      return shift == kNone ? nullptr : reinterpret_cast<U*>(reinterpret_cast<char*>(c) + shift);
    }
  }
  template <class T>
  static const T* Cast(const Component* c) {
    return Cast<const T>(const_cast<Component*>(c));
  }

 private:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNone = PTRDIFF_MIN + 1;
  static std::vector<std::vector<std::ptrdiff_t>>& Rows() {
    static std::vector<std::vector<std::ptrdiff_t>> rows;
    return rows;
  }
  template <class U>
  static U* Learn(int from, int to, Component* c, U* cast) {
    Remember(from, to, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNone);
    return cast;
  }
  static void Remember(int from, int to, std::ptrdiff_t shift);
};

}  // namespace tb
