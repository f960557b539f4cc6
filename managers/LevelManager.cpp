#include "managers/LevelManager.h"

REGISTER_COMPONENT(LevelManager);

tb::SceneObject* LevelManager::_InstantiateCurrentLevel(tb::Transform* parent) {
  const std::string path = GetPathOfCurrentPlayingLevel();
  if (path.empty() || !tb::Engine::HasCurrent()) return nullptr;
  tb::Engine& engine = tb::Engine::Current();
  if (!engine.resources().Exists(path)) return nullptr;
  const tb::SceneObject* prefab = engine.resources().Load(path);
  if (!prefab) return nullptr;
  tb::SceneObject* level = engine.Instantiate(*prefab, parent ? parent->object() : nullptr);
  // One level is played at a time: its template is not kept loaded.
  engine.resources().Release(path);
  return level;
}
