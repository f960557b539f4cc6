// An engine on the game's content with a data folder of its own, which goes
// with it: what a benchmark of a real scene starts from. The folder is in
// memory (/dev/shm) unless asked for on disk (the temporary folder): the game
// saves on every money tick, and on disk a frame would measure the disk's
// flushes.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"

class BenchEngine {
 public:
  enum class Data { InMemory, OnDisk };
  explicit BenchEngine(Data data = Data::InMemory)
      : folder_((data == Data::InMemory && std::filesystem::is_directory("/dev/shm")
                     ? std::filesystem::path("/dev/shm")
                     : std::filesystem::temp_directory_path()) /
                ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
  }
  ~BenchEngine() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  tb::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};
