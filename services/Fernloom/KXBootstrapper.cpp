/*
 * Creates the kit's root once: a call while an instance exists returns early, and a template that
 * fails to load is logged and leaves the game running without the kit.
 */
#include "services/Fernloom/KXBootstrapper.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXManagerEditor.h"

REGISTER_COMPONENT(KXManagerEditor);

void KXBootstrapper::ExecuteKXManager() {
  if (KXManager::instance()) return;
  tb::Engine& engine = tb::Engine::Current();
  tb::SceneObject* root = engine.Instantiate(kRootTemplate);
  if (!root) {
    tb::LogError(std::string("[Fernloom] the root template \"") + kRootTemplate +
                 "\" cannot be loaded; the kit is off");
    return;
  }
  root->DontDestroyOnLoad();
}
