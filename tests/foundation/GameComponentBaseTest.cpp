/*
 * Tests showing and hiding an object through its component, at once or after a delay. Watched
 * records enable and disable callbacks in the fixture's list, and the tests step the engine by
 * fixed frames to see when a delayed call takes effect. Pending calls belong to the object and are
 * lost when it is deactivated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/GameComponentBase.h"
#include "tests/support/CheckedEngine.h"

namespace {

class Watched : public GameComponentBase {
 public:
  // Null while AddComponent runs, so the first enable is not recorded and each test starts with an
  // empty list.
  std::vector<std::string>* events = nullptr;
  void OnEnable() override {
    if (events) events->push_back("enable");
  }
  void OnDisable() override {
    if (events) events->push_back("disable");
  }
};

class GameComponentBaseTest : public ::testing::Test {
 protected:
  GameComponentBaseTest() {
    watched = tb::SceneObject::Create("W")->AddComponent<Watched>();
    watched->events = &events;
  }
  // A power of two is exact in binary, so 32 frames add up to exactly 0.5 s and 64 to 1.0 s.
  static constexpr double kDt = 1.0 / 64;
  std::vector<std::string> events;  // outlives the engine, which disables on exit
  tb::testing::CheckedEngine engine;
  Watched* watched = nullptr;
};

TEST_F(GameComponentBaseTest, ShowObjectActsOnlyOnARealChange) {
  watched->ShowObject(true, true);
  EXPECT_TRUE(events.empty());
  watched->ShowObject(false, false);
  watched->ShowObject(false, false);
  EXPECT_EQ(events, (std::vector<std::string>{"disable"}));
  EXPECT_FALSE(watched->IsVisible());
}

TEST_F(GameComponentBaseTest, IsVisibleIsTheOwnFlag) {
  tb::SceneObject* parent = tb::SceneObject::Create("P");
  watched->object()->SetParent(parent);
  // The parent makes the child inactive in the hierarchy, yet the child's own flag stays true.
  parent->SetActive(false);
  EXPECT_TRUE(watched->IsVisible());
}

TEST_F(GameComponentBaseTest, ZeroDelayActsInTheCallingFrameEvenOnAHiddenObject) {
  watched->ShowObject(0.0f, false, false);
  EXPECT_FALSE(watched->IsVisible());
  // A negative delay counts as zero. The object is hidden at this point, so the call cannot depend
  // on a routine running on it.
  watched->ShowObject(-1.0f, true, false);
  EXPECT_TRUE(watched->IsVisible());
}

TEST_F(GameComponentBaseTest, EachDelayedCallAppliesItsOwnFlagInTurn) {
  watched->ShowObject(1.0f, false, false);
  watched->ShowObject(0.5f, true, false);
  engine.StepFrames(32, kDt);  // 0.5 s: the show, on a shown object
  EXPECT_TRUE(watched->IsVisible());
  EXPECT_TRUE(events.empty());
  // 63 frames so far, about 0.984 s: one frame short of the hide.
  engine.StepFrames(31, kDt);
  EXPECT_TRUE(watched->IsVisible());
  engine.StepFrames(1, kDt);  // 1.0 s
  EXPECT_FALSE(watched->IsVisible());
}

TEST_F(GameComponentBaseTest, AnEarlierHideCancelsALaterShow) {
  watched->ShowObject(1.0f, true, false);
  watched->ShowObject(0.5f, false, false);
  engine.StepFrames(31, kDt);  // 0.484 s
  EXPECT_TRUE(watched->IsVisible());
  engine.StepFrames(1, kDt);  // 0.5 s
  EXPECT_FALSE(watched->IsVisible());
  // Hiding stopped the object's routines, the pending show among them.
  engine.StepFrames(64, kDt);
  EXPECT_FALSE(watched->IsVisible());
}

TEST_F(GameComponentBaseTest, DelayedCallsDieWithTheObjectsDeactivation) {
  watched->ShowObject(0.25f, false, false);
  watched->object()->SetActive(false);
  watched->object()->SetActive(true);
  // Drops the events of the toggle itself. The hide was due after 16 frames, so 32 would reveal
  // it.
  events.clear();
  engine.StepFrames(32, kDt);
  EXPECT_TRUE(watched->IsVisible());
  EXPECT_TRUE(events.empty());
}

}  // namespace
