// Shared fixture: a fresh engine per test whose content folder is a fresh
// temporary directory, so tests can write asset and template files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {

inline std::filesystem::path FreshContentDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("tb_render_" + std::string(info->test_suite_name()) + "_" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class RenderTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 64;
  RenderTest() : dir_(FreshContentDir()), engine(EngineConfig{dir_}) {}
  ~RenderTest() override { std::filesystem::remove_all(dir_); }

  void Step(int frames = 1, double dt = kDt) { engine.StepFrames(frames, dt); }
  // Writes content/<path>.json.
  void WriteContent(const std::string& path, const std::string& text) {
    const auto file = dir_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::filesystem::path dir_;

 protected:
  CheckedEngine engine;
};

}  // namespace tb::testing
