// The minigame timer: per-kind countdowns that count only while switched on
// and playing, pending kinds until completed, special cans at random
// intervals, and one instance per run.
#include <gtest/gtest.h>

#include "foundation/GameState.h"
#include "foundation/RandomGenerator.h"
#include "level/QZPfMinigameTrigger.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using Kind = QZPfMinigameTrigger::QZMinigameType;

// Records what the trigger reports: kinds in the order they fire, and a count of cans. The state
// is set to Playing up front because the timer stands still in other states.
class MinigameTriggerTest : public LevelTest {
 protected:
  MinigameTriggerTest() : LevelTest(GameContent(), false) { GameState::gameState = GameState::State::Playing; }

  QZPfMinigameTrigger* MakeTrigger(const tb::Json& games, const tb::Json& fields = tb::Json::object()) {
    tb::Json own = {{"type", "QZPfMinigameTrigger"}, {"_trigerringGames", games}};
    // Entries in fields are added to the component, or replace those of the same name.
    own.update(fields);
    QZPfMinigameTrigger* trigger =
        Spawn({{"name", "Trigger"}, {"components", {own}}})->GetComponent<QZPfMinigameTrigger>();
    trigger->OnMinigameTrigger = [this](Kind k) { fired.push_back(k); };
    trigger->OnSpecialCanTrigger = [this] { ++cans; };
    return trigger;
  }
  // Whole seconds of 1/64 s frames.
  void Seconds(int s) { Step(64 * s); }
  std::vector<Kind> fired;
  int cans = 0;
};

// With these times the first firing comes at 30 + 90 = 120 s.
const tb::Json kCollector = {{{"MinigameType", 101}, {"InitialDelay", 30}, {"TriggerPeriod", 90}}};

// Walks one kind through its cycle: nothing at 119 s, fired at 120 s, silent while pending, then a
// countdown of 90 s that starts at the completion and not at the firing.
TEST_F(MinigameTriggerTest, AKindFiresAfterItsDelayAndPeriodThenAPeriodAfterEachCompletion) {
  QZPfMinigameTrigger* trigger = MakeTrigger(kCollector);
  EXPECT_EQ(QZPfMinigameTrigger::Instance(), trigger);
  trigger->StartTrigger();
  Seconds(119);
  EXPECT_TRUE(fired.empty());
  Seconds(1);
  EXPECT_EQ(fired, std::vector<Kind>{Kind::Collector});
  Seconds(300);  // pending: not again, however long
  EXPECT_EQ(fired.size(), 1u);
  // Reports the pending kind again without completing it, so the count grows to 2 and the kind
  // stays pending.
  trigger->FireAllPendingMinigameTrigger();
  EXPECT_EQ(fired.size(), 2u);
  trigger->CompletePendingMinigame(Kind::Collector);
  // Neither this call nor the one for Battle, which never fired, may touch the countdown; the 90 s
  // below are those set by the first completion.
  trigger->CompletePendingMinigame(Kind::Collector);  // no longer pending: nothing
  trigger->CompletePendingMinigame(Kind::Battle);
  EXPECT_FLOAT_EQ(trigger->RemainedTime(Kind::Collector), 90.0f);
  Seconds(89);
  EXPECT_EQ(fired.size(), 2u);
  Seconds(1);
  EXPECT_EQ(fired.size(), 3u);
}

// Of the 120 s, the 200 s switched off and the 200 s paused take nothing, 60 s of play take half,
// and the 100 s after the stop take nothing again.
TEST_F(MinigameTriggerTest, OnlyTimeSwitchedOnAndPlayingCounts) {
  QZPfMinigameTrigger* trigger = MakeTrigger(kCollector);
  Seconds(200);  // switched off
  trigger->StartTrigger();
  GameState::gameState = GameState::State::Pause;
  Seconds(200);
  EXPECT_FLOAT_EQ(trigger->RemainedTime(Kind::Collector), 120.0f);
  GameState::gameState = GameState::State::Playing;
  Seconds(60);
  trigger->StopTrigger();
  Seconds(100);
  EXPECT_FLOAT_EQ(trigger->RemainedTime(Kind::Collector), 60.0f);
  EXPECT_TRUE(fired.empty());
}

TEST_F(MinigameTriggerTest, AKindListedTwiceCountsOnceAtTheLastEntrysTimes) {
  QZPfMinigameTrigger* trigger = MakeTrigger({{{"MinigameType", 201}, {"InitialDelay", 0}, {"TriggerPeriod", 10}},
                                              {{"MinigameType", 201}, {"InitialDelay", 0}, {"TriggerPeriod", 20}}});
  trigger->StartTrigger();
  Seconds(10);
  // The second entry's 20 s less the 10 s played. With the first entry's 10 s the kind would
  // already have fired.
  EXPECT_FLOAT_EQ(trigger->RemainedTime(Kind::Battle), 10.0f);
  Seconds(10);
  EXPECT_EQ(fired, std::vector<Kind>{Kind::Battle});
}

TEST_F(MinigameTriggerTest, SpecialCansComeAtRandomIntervalsWithinBoundsPutInOrder) {
  // A fixed seed makes the random intervals the same on every run.
  RandomGenerator::Instance().Seed(7);
  QZPfMinigameTrigger* trigger =
      MakeTrigger(kCollector, {{"_periodSpawnSpecialCanMin", 80}, {"_periodSpawnSpecialCanMax", 60}});
  // The bounds were given as 80 and 60 and are read back in ascending order.
  EXPECT_FLOAT_EQ(trigger->PeriodSpawnSpecialCanMin(), 60.0f);
  EXPECT_FLOAT_EQ(trigger->PeriodSpawnSpecialCanMax(), 80.0f);
  const float first = trigger->RemainedForNextSpecialCan();
  // The first wait lies 15 s above the bounds at both ends: 60 to 80 becomes 75 to 95.
  EXPECT_GE(first, 75.0f);
  EXPECT_LE(first, 95.0f);
  trigger->StartTrigger();
  // The cast cuts the fraction off, so one second more is sure to pass the end of the countdown.
  // Up to a second of the next wait is then already used, which is why its lower limit below is 59
  // and not 60.
  Seconds(static_cast<int>(first) + 1);
  EXPECT_EQ(cans, 1);
  EXPECT_GE(trigger->RemainedForNextSpecialCan(), 59.0f);
  EXPECT_LE(trigger->RemainedForNextSpecialCan(), 80.0f);
}

TEST_F(MinigameTriggerTest, ASecondTriggerGoesAndAnEmptyOneStaysInert) {
  QZPfMinigameTrigger* first = MakeTrigger(kCollector);
  // Held by a handle because the object is destroyed during the next frame; the handle then reads
  // null where a raw pointer would dangle.
  tb::Handle<tb::SceneObject> second = Spawn({{"name", "Second"}, {"components", {{{"type", "QZPfMinigameTrigger"}}}}});
  Step(1);
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(QZPfMinigameTrigger::Instance(), first);
  EXPECT_TRUE(first->object()->survivesSceneLoad());
  // Takes effect without a frame, so the instance can be asked for on the next line. It also frees
  // the place for the trigger made below.
  engine->DestroyImmediate(first->object());
  EXPECT_FALSE(QZPfMinigameTrigger::HasInstance());
  EXPECT_EQ(QZPfMinigameTrigger::Instance(), nullptr);

  QZPfMinigameTrigger* empty = MakeTrigger(tb::Json::array());
  EXPECT_FALSE(empty->object()->survivesSceneLoad());
  // No can period is given in this template, so this is the default wait.
  EXPECT_FLOAT_EQ(empty->RemainedForNextSpecialCan(), 60.0f);
  empty->StartTrigger();
  Seconds(61);
  EXPECT_EQ(cans, 1);  // the default countdown still runs
  EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace leveltest
