// Makes the kit's settings window once, hidden, under the kit's root (so it
// survives scene changes), and shows it when the game's settings ask.
#pragma once

#include "engine/core/SceneObject.h"
#include "services/Fernloom/SettingManagerBase.h"
#include "services/Fernloom/SettingsWindow.h"

class SettingManager : public SettingManagerBase {
 public:
  tb::Handle<tb::SceneObject> defaultSettingsWindowPrefab;
  tb::Handle<SettingsWindow> settingsWindow;

  void Awake() override;
  void Show() override;
  void InstantiateWindow();

  static void Describe(tb::Fields<SettingManager>& f) {
    f.Add("defaultSettingsWindowPrefab", &SettingManager::defaultSettingsWindowPrefab);
  }
};
