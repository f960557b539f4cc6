#include "foundation/UtilInstantiate.h"

std::string UtilInstantiate::_PathOf(IntantiateType) { return "Prefabs/"; }

tb::SceneObject* UtilInstantiate::_CreateObject(std::string_view path, tb::Transform* parent) {
  tb::Engine& engine = tb::Engine::Current();
  // Probe first: a missing template is an expected answer here, not an error.
  if (!engine.resources().Exists(path)) return nullptr;
  const tb::SceneObject* source = engine.resources().Load(path);
  if (!source) return nullptr;
  return engine.Instantiate(*source, parent ? parent->object() : nullptr);
}
