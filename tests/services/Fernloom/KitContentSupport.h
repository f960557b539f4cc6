// For kit tests that bring their own resources: a content folder of the
// test's own (files written by resource path), a data folder of its own for
// the preference store, and a kit root made by hand on an object of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/CheckedEngine.h"

namespace kittest {

class KitEnvironment {
 public:
  KitEnvironment() {
    tb::DataFolder::SetOverride(data_.path());
    tb::Prefs::Unload();
  }
  ~KitEnvironment() {
    tb::Prefs::Unload();
    tb::DataFolder::SetOverride({});
  }
  // Writes <content>/<path>.json.
  void WriteResource(const std::string& path, const std::string& text) {
    const std::filesystem::path file = content_.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  const std::filesystem::path& content() const { return content_.path(); }

  // An inactive object holding a kit root with `config`: add the managers
  // under test, then activate it to run their creation in priority order.
  static tb::SceneObject* MakeRoot(std::shared_ptr<KXConfig> config = std::make_shared<KXConfig>()) {
    tb::Engine::Current().System<KXPlatform>().testBuild = true;
    tb::SceneObject* o = tb::SceneObject::Create("KXManager");
    o->SetActive(false);
    o->AddComponent<KXManager>()->kxConfig = std::move(config);
    return o;
  }

 private:
  tbtest::TempFolder content_, data_;
};

}  // namespace kittest
