// The splash scene: its settings, the interstitial request at the end of
// the first frame, and the one load of the play scene in the first frame in
// which 1 s of game time has passed, with or without the kit and the checker.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Time.h"
#include "foundation/GameState.h"
#include "level/ControllerSplash.h"
#include "managers/QZSceneManager.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class SplashTest : public LevelTest, public ::testing::WithParamInterface<double> {
 protected:
  SplashTest() : LevelTest(GameContent(), false) {}

  // The splash scene's objects, its hub with an ad manager that counts.
  void MakeSplash(bool withKit, bool withChecker) {
    std::ifstream in(GameContent() / "Scenes/scene_splash.json");
    tb::Json scene = tb::Json::parse(in);
    std::ifstream hubFile(GameContent() / "Prefabs/Managers.json");
    tb::Json hubJson = tb::Json::parse(hubFile);
    for (auto& c : hubJson["components"])
      if (c["type"] == "ADManagerStandIn") c = {{"type", "CountingAD"}};
    Spawn(hubJson);
    ad = dynamic_cast<CountingAD*>(Managers::Instance()->AD());
    if (withKit) kit = tb::SceneObject::Create("Kit")->AddComponent<RecordingKit>();
    if (withChecker) checker = tb::SceneObject::Create("Checker")->AddComponent<RecordingChecker>();
    // The canvas and the controller as one tree, so that the controller's references resolve.
    tb::Json splash = {{"name", "Splash"}, {"children", tb::Json::array()}};
    for (const tb::Json& o : scene["objects"])
      if (!o.contains("instance")) splash["children"].push_back(o);
    PrefixReferences(splash, "Splash/");
    controller = Spawn(splash)->GetComponentInChildren<ControllerSplash>();
    ASSERT_NE(controller, nullptr);
  }
  static void PrefixReferences(tb::Json& j, const std::string& prefix) {
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) j["ref"] = prefix + j["ref"].get<std::string>();
    if (j.is_structured())
      for (auto& child : j) PrefixReferences(child, prefix);
  }
  CountingAD* ad = nullptr;
  RecordingKit* kit = nullptr;
  RecordingChecker* checker = nullptr;
  ControllerSplash* controller = nullptr;
};

TEST_P(SplashTest, ThePlaySceneIsRequestedOnceInTheFirstFrameWithOneSecond) {
  const float dt = static_cast<float>(GetParam());
  int frames = 0;
  for (float t = 0; t < 1.0f; t += dt) ++frames;
  MakeSplash(false, false);
  Step(1, GetParam());
  // Asked for at the end of the first frame, before the bar is full.
  EXPECT_EQ(ad->interstitialFrames, std::vector<std::uint64_t>{1});
  EXPECT_FLOAT_EQ(ad->InterstitialInitialDelay(), 0.0f);
  EXPECT_EQ(engine->targetFrameRate, 120);
  EXPECT_EQ(engine->qualityLevel, 1);
  EXPECT_TRUE(GameState::WendrelSDKInitialized);
  Step(frames - 2, GetParam());
  EXPECT_FALSE(controller->IsSceneTransitionPending());
  Step(1, GetParam());
  EXPECT_TRUE(controller->IsSceneTransitionPending());
  controller->OnSDKReady();  // again: nothing more
  Step(1, GetParam());
  EXPECT_EQ(engine->sceneName(), "scene_play");
  Step(2, GetParam());
  EXPECT_EQ(engine->sceneName(), "scene_play");
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashTest, ::testing::Values(kFrame60, kFrame64),
                         [](const auto& info) { return info.param == kFrame60 ? "At60" : "At64"; });

TEST_F(SplashTest, TheKitAndTheCheckerAreSetUpWhenThere) {
  MakeSplash(true, true);
  Step(1);
  EXPECT_EQ(kit->resetOverride, KXManagerBase::BooleanOverride::True);
  EXPECT_FLOAT_EQ(kit->interval, 30.0f);
  ASSERT_EQ(checker->calls.size(), 1u);
  EXPECT_TRUE(checker->calls[0].first);
  EXPECT_FLOAT_EQ(checker->calls[0].second, 15.0f);
  EXPECT_TRUE(GameState::ABTestImprovedUI);
  EXPECT_TRUE(GameState::ABTestInterstitialPeriod30);
}

}  // namespace
}  // namespace leveltest
