// An engine on the game's content with a data folder of its own, which goes
// with it: what a benchmark of a real scene starts from.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"

class BenchEngine {
 public:
  BenchEngine()
      : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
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
