// Loads an object template of a test kind and instantiates it under a parent.
// Part of the shared toolbox; nothing in the game calls it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

class UtilInstantiate {
 public:
  enum class IntantiateType : std::int32_t { PfTest = 0 };

  // "Prefabs/" for every kind.
  static std::string _PathOf(IntantiateType type);
  // An instance of the template at `path` under `parent` (a scene root when
  // null); null, without an error, when there is no such template.
  static tb::SceneObject* _CreateObject(std::string_view path, tb::Transform* parent);
  // The new object's T; null when there is no template or it lacks a T, and
  // then no new object is left behind.
  template <class T>
  static T* _CreateObject(IntantiateType type, tb::Transform* parent) {
    tb::SceneObject* object = _CreateObject(_PathOf(type), parent);
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    tb::DestroyImmediate(object);
    return nullptr;
  }
};
