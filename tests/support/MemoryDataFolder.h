// A fresh data folder on a memory file system, where there is one, for the
// tests that play long runs. Set after the archive environment, it replaces
// that one's folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/DataFolder.h"

namespace tb::testing {

// The game saves on every money tick: a memory file system, where there is
// one, keeps the run from waiting on the disk.
class MemoryDataFolder {
 public:
  MemoryDataFolder() {
    if (!std::filesystem::is_directory("/dev/shm")) return;
    folder_ = std::filesystem::path("/dev/shm") / ("tb-test-data-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
  }
  ~MemoryDataFolder() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace tb::testing
