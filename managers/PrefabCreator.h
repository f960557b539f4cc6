// Instantiates an object template under a parent and hands back the
// component the caller asks for. The object pools create through it.
#pragma once

#include "engine/core/Engine.h"
#include "managers/ResourceLoader.h"

class PrefabCreator {
 public:
  // A live copy of `prefab` under `parent` (a scene root when null), keeping
  // the template's local pose; null for a null template.
  static tb::SceneObject* CreatePrefab(const tb::SceneObject* prefab, tb::Transform* parent);

  // The copy's T. When the copy has none, it is destroyed at once (no stray
  // object is left behind) and the result is null.
  template <class T>
  static T* CreatePrefab(const tb::SceneObject* prefab, tb::Transform* parent) {
    tb::SceneObject* instance = CreatePrefab(prefab, parent);
    if (!instance) return nullptr;
    if (T* found = instance->GetComponent<T>()) return found;
    tb::DestroyImmediate(instance);
    return nullptr;
  }

  template <class T>
  static T* CreatePrefab(ResourceLoader::PrefabKind prefabKind, tb::Transform* parent) {
    return CreatePrefab<T>(ResourceLoader::Instance().LoadPrefab(prefabKind), parent);
  }
};
