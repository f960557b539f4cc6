// Shared helpers of the ad and analytics tests: a data folder of its own, an
// engine on the game's content, the real manager hub with its headless ad
// variant scripted by the test, and frame stepping by exact 1/64 s frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Json.h"
#include "foundation/GameState.h"
#include "managers/Managers.h"
#include "services/ADManagerStandIn.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace servicestest {

inline constexpr double kFrame = 1.0 / 64.0;

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() { StartEngine(); }
  ~ServicesTest() override {
    engine.reset();
    templates_.clear();
  }

  // A fresh engine, so a fresh run state: a level in play.
  void StartEngine() {
    engine.reset();
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine = std::make_unique<tb::testing::CheckedEngine>(config);
    GameState::gameState = GameState::State::Playing;
  }

  // A live object from an inline template.
  tb::SceneObject* Spawn(const tb::Json& json) {
    std::string error;
    auto tree = engine->resources().Parse(json.dump(), "test template", error);
    EXPECT_TRUE(tree) << error;
    if (!tree) return nullptr;
    tb::SceneObject* o = engine->Instantiate(*tree, nullptr);
    templates_.push_back(std::move(tree));
    return o;
  }

  // The game's hub, its ad variant's settings overlaid with `script`.
  ADManagerStandIn* MakeHub(const tb::Json& script = tb::Json::object()) {
    tb::Json hub = tb::Json::parse(std::ifstream(std::filesystem::path(TB_CONTENT_DIR) / "Prefabs/Managers.json"));
    for (tb::Json& component : hub["components"])
      if (component["type"] == "ADManagerStandIn") component.update(script);
    Spawn(hub);
    Managers* managers = Managers::Instance();
    return managers ? dynamic_cast<ADManagerStandIn*>(managers->AD()) : nullptr;
  }

  void Step(int frames = 1) { engine->StepFrames(frames, kFrame); }
  // Steps until `seconds` of scaled time have passed since the engine started.
  void StepUntil(double seconds) {
    while (tb::Time::timeAsDouble() + tb::kTimeTolerance < seconds) Step();
  }
  static double Now() { return tb::Time::timeAsDouble(); }

  archivetest::ArchiveEnvironment data;
  std::unique_ptr<tb::testing::CheckedEngine> engine;

 private:
  std::vector<std::unique_ptr<tb::SceneObject>> templates_;
};

// The last answer of a rewarded-video request.
struct RewardAnswer {
  int calls = 0;
  bool success = false;
  bool complete = false;
  QZRewardElement::QZRewardMainType main = QZRewardElement::QZRewardMainType::None;
  QZRewardElement::QZRewardSubType sub = QZRewardElement::QZRewardSubType::None;
  float value = 0.0f;

  ADManagerBase::RewardCallback Callback(tb::Object* owner) {
    return ADManagerBase::RewardCallback(owner, [this](bool s, bool c, auto m, auto su, float v) {
      ++calls;
      success = s;
      complete = c;
      main = m;
      sub = su;
      value = v;
    });
  }
};

}  // namespace servicestest
