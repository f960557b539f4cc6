/*
 * Copies a template through the running engine; without an engine the result is null.
 */
#include "managers/PrefabCreator.h"

tb::SceneObject* PrefabCreator::CreatePrefab(const tb::SceneObject* prefab, tb::Transform* parent) {
  if (!prefab || !tb::Engine::HasCurrent()) return nullptr;
  return tb::Engine::Current().Instantiate(*prefab, parent ? parent->object() : nullptr);
}
