// Shared by the kit's tests: a content folder of the test's own (files
// written as resource paths), a data folder of its own for the preference
// store, and an engine over both.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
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

 private:
  tbtest::TempFolder content_, data_;
};

}  // namespace kittest
