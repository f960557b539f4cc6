// The game saves on every money tick: a data folder on a memory file
// system, where there is one, keeps a long run from waiting on the disk.
// Made after the archive environment, it takes the data folder over for
// its life.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/DataFolder.h"

namespace testsupport {

class MemoryDataFolder {
 public:
  MemoryDataFolder() {
    if (!std::filesystem::is_directory("/dev/shm")) return;
    folder_ = std::filesystem::path("/dev/shm") / ("tb-test-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
  }
  ~MemoryDataFolder() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  MemoryDataFolder(const MemoryDataFolder&) = delete;
  MemoryDataFolder& operator=(const MemoryDataFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

}  // namespace testsupport
