// The app's persistent data folder, where save files and preferences live.
// The executable sets it from its --data flag; otherwise $XDG_DATA_HOME/toyblocks
// (an absolute value only), else ~/.local/share/toyblocks, and without a HOME
// ./toyblocks-data. Created on first use.
#pragma once

#include <filesystem>
#include <string_view>

namespace tb {

class DataFolder {
 public:
  // The folder, created if missing (a failure to create it is logged; the
  // path is returned all the same so that later writes report their own error).
  static std::filesystem::path Path();
  // An empty path drops the override and goes back to the environment rule.
  static void SetOverride(std::filesystem::path path);
  static std::filesystem::path PathOf(std::string_view fileName) { return Path() / fileName; }
};

}  // namespace tb
