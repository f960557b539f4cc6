/*
 * Builds the settings window while the kit wakes up, so that Show only has to reveal it. The
 * configured override template is tried first and the default one second; without a usable window
 * the handle stays empty and Show does nothing.
 */
#include "services/Fernloom/SettingManager.h"

#include "engine/base/Log.h"
#include "services/Fernloom/KXManager.h"

REGISTER_COMPONENT(SettingManager);

void SettingManager::Awake() {
  SettingManagerBase::Awake();
  InstantiateWindow();
}

void SettingManager::InstantiateWindow() {
  tb::Engine& engine = tb::Engine::Current();
  const KXManager* root = kxManager();
  const KXConfig* config = root ? root->kxConfig.get() : nullptr;
  tb::SceneObject* made = nullptr;
  if (config && config->overrideSettingsWindow && !config->newSettingsWindowPrefab.empty()) {
    made = engine.Instantiate(config->newSettingsWindowPrefab, object());
    if (!made) tb::LogError("[Fernloom] the settings window " + config->newSettingsWindowPrefab + " cannot be made");
  }
  // Also reached when the override could not be made. An override that was made but has no
  // SettingsWindow component does not fall back to the default.
  if (!made && defaultSettingsWindowPrefab.Get())
    made = engine.Instantiate(*defaultSettingsWindowPrefab.Get(), object());
  SettingsWindow* window = made ? made->GetComponent<SettingsWindow>() : nullptr;
  if (!window) {
    KXConfig::LogWarning("[Settings] no settings window template");
    return;
  }
  settingsWindow = tb::Handle<SettingsWindow>(window);
  window->Init();
}

void SettingManager::Show() {
  if (SettingsWindow* window = settingsWindow.Get()) window->Show();
}
