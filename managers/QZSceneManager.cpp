/*
 * Passes the scene name to the running engine; without one, nothing happens.
 */
#include "managers/QZSceneManager.h"

#include "engine/core/Engine.h"

void QZSceneManager::_Load(std::string_view name) {
  if (tb::Engine::HasCurrent()) tb::Engine::Current().LoadScene(std::string(name));
}
