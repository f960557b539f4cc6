// The app's persistent data folder, where save files and preferences live.
// The executable sets it from its --data flag; otherwise $XDG_DATA_HOME/toyblocks
// (an absolute value only), else ~/.local/share/toyblocks, and without a HOME
// ./toyblocks-data. Opened on first use.
#pragma once

#include <filesystem>
#include <string_view>

namespace tb {

class DataFolder {
 public:
  // The folder, opened first if it was not yet (see Open). The path is
  // returned even when the folder cannot be used.
  static std::filesystem::path Path();
  // An empty path drops the override and goes back to the environment rule.
  // The new folder is opened again on next use.
  static void SetOverride(std::filesystem::path path);
  static std::filesystem::path PathOf(std::string_view fileName) { return Path() / fileName; }

  // Opens the current folder once: creates it if missing, removes the
  // temporary files that interrupted saves left in it, and checks that files
  // can be created there. False when it cannot be used: that is logged once,
  // the game runs on what it holds in memory, and writes there fail without
  // being reported again.
  static bool Open();
  // True for the folder when Open found it unusable.
  static bool IsReportedUnusable(const std::filesystem::path& folder);
};

}  // namespace tb
