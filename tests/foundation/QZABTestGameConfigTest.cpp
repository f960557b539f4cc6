/*
 * Checks which QZABTestGameConfig counts as the instance, when its initialization callbacks run,
 * and the values it answers with. Make builds each component on an object of its own inside the
 * fixture's engine, and stepping that engine is what lets a duplicate's object go away.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/QZABTestGameConfig.h"
#include "tests/support/CheckedEngine.h"

namespace {

class QZABTestGameConfigTest : public ::testing::Test {
 protected:
  static QZABTestGameConfig* Make(const char* name, bool active = true) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    // Set before the component is added, so that an inactive object's component does not awake on
    // being added.
    o->SetActive(active);
    return o->AddComponent<QZABTestGameConfig>();
  }
  tb::testing::CheckedEngine engine;
};

TEST_F(QZABTestGameConfigTest, FirstInstanceStaysAndSurvivesSceneLoadsADuplicateRemovesItsObject) {
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
  QZABTestGameConfig* first = Make("First");
  // Held by handle because the step destroys this object; the handle then reads null where a raw
  // pointer would dangle.
  tb::Handle<tb::SceneObject> second = Make("Second")->object();
  engine.Step(1.0 / 64);
  EXPECT_EQ(QZABTestGameConfig::Instance(), first);
  EXPECT_EQ(second.Get(), nullptr);

  engine.LoadScene("scene_boot");
  engine.Step(1.0 / 64);
  EXPECT_EQ(QZABTestGameConfig::Instance(), first);
  tb::DestroyImmediate(first->object());
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
}

TEST_F(QZABTestGameConfigTest, InstanceFindsAnUnregisteredActiveOne) {
  QZABTestGameConfig* hidden = Make("Hidden", false);  // not awoken, so not registered
  EXPECT_EQ(QZABTestGameConfig::Instance(), nullptr);
  hidden->object()->SetActive(true);
  EXPECT_EQ(QZABTestGameConfig::Instance(), hidden);
}

TEST_F(QZABTestGameConfigTest, InitializeRaisesNothingAndTheUpdateRaisesOnce) {
  int calls = 0;
  QZABTestGameConfig* config = Make("A");
  config->AddOnInitialized([&] { ++calls; });
  config->Initialize();
  EXPECT_TRUE(config->IsInitialized);
  // IsInitialized is already true here, so the update raises nothing and calls stays 0.
  config->_OnRemoteSettingsUpdate();
  EXPECT_EQ(calls, 0);

  // A second instance beside A. No step runs before its last use, since a step would remove its
  // object.
  QZABTestGameConfig* fresh = Make("B");
  fresh->AddOnInitialized([&] { ++calls; });
  // Adds 100 so that a callback that was not really removed would show up as 101 instead of 1.
  const int removed = fresh->AddOnInitialized([&] { calls += 100; });
  fresh->RemoveOnInitialized(removed);
  fresh->_OnRemoteSettingsUpdate();
  EXPECT_EQ(calls, 1);
  // With the flag cleared the update may raise again, so an unchanged count points to the emptied
  // callback list and not to the flag.
  fresh->IsInitialized = false;
  fresh->_OnRemoteSettingsUpdate();  // the callbacks were dropped after raising
  EXPECT_EQ(calls, 1);
}

TEST_F(QZABTestGameConfigTest, FixedAnswers) {
  QZABTestGameConfig* config = Make("A");
  EXPECT_EQ(config->GetCurrentInterstitialTimer(), 45.0f);
  EXPECT_EQ(config->GetAdjustedPrice(12.5f), 12.5f);
  EXPECT_TRUE(config->IsBlockWithNoInternet());
  struct Case {
    bool timer45, timer60;
    float period;
  };
  // The 60 timer wins when both flags are set, and 60 is also the answer when neither is; only
  // timer45 alone gives 45.
  for (const Case c : {Case{false, false, 60}, {true, false, 45}, {false, true, 60}, {true, true, 60}}) {
    config->_useBigPopupTimer45 = c.timer45;
    config->_useBigPopupTimer60 = c.timer60;
    EXPECT_EQ(config->GetBigPopupPeriod(), c.period) << c.timer45 << c.timer60;
  }
}

}  // namespace
