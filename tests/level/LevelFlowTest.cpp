// Levels, stages and tasks built from scripted tasks: the order of their
// phases, successes, failures and empty stages, the one-shot report, and
// the play-time and call-to-action clocks.
#include <gtest/gtest.h>

#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/QZInputHandlerBase.h"
#include "level/QZLevelMapBase.h"
#include "level/QZStageBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using State = GameState::State;
using Log = std::vector<std::string>;

class LevelFlowTest : public LevelTest {
 protected:
  LevelFlowTest() : LevelTest(ScriptedContent()) { controller = MakeIdleController(); }
  QZLevelMapBase* MakeLevel(const std::vector<std::vector<int>>& stages, bool withController = true) {
    QZLevelMapBase* level = Spawn(ScriptedLevelJson("L", stages))->GetComponent<QZLevelMapBase>();
    if (withController) level->SetUpInitialParam(controller);
    return level;
  }
  // Prepares and starts the level as the controller does; true when the start routine ended in this call.
  bool Run(QZLevelMapBase* level) {
    level->PrepareLevel();
    GameState::gameState = State::BeforePlaying;
    return !controller->StartRoutine(level->CoroutineStartLevel()).Running();
  }
  static Log Phases(const std::string& label) {
    Log out;
    for (const std::string& e : ScriptedTask::Log())
      if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
  }
  ControllerGame* controller = nullptr;
};

TEST_F(LevelFlowTest, StagesAndTasksRunInOrderUntilTheFirstFailure) {
  struct Case {
    std::vector<std::vector<int>> stages;  // completeOnStart of each task
    State outcome;
    std::vector<std::string> played, neverStarted;
  };
  const Case cases[] = {
      {{{1}}, State::PassLevel, {"S0T0"}, {}},
      {{{1, 1}, {1}}, State::PassLevel, {"S0T0", "S0T1", "S1T0"}, {}},
      {{{1}, {-1}, {1}}, State::GameOver, {"S0T0", "S1T0"}, {"S2T0"}},
      {{{1, -1, 1}}, State::GameOver, {"S0T0", "S0T1"}, {"S0T2"}},
      {{{}, {1}}, State::PassLevel, {"S1T0"}, {}},  // a stage without tasks is cleared at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stages));
    ScriptedTask::Log().clear();
    GameState::gameState = State::None;
    QZLevelMapBase* level = MakeLevel(c.stages);
    // Nothing waits: the whole level runs inside the starting call.
    EXPECT_TRUE(Run(level));
    EXPECT_EQ(GameState::gameState, c.outcome);
    for (const std::string& task : c.played) {
      const Log phases = Phases(task);
      ASSERT_GE(phases.size(), 5u) << task;
      EXPECT_EQ(Log(phases.begin(), phases.begin() + 4), (Log{"awake", "initialCamera", "prepare", "start"})) << task;
      EXPECT_TRUE(phases[4] == "complete" || phases[4] == "completeFailed") << task;
    }
    for (const std::string& task : c.neverStarted) {
      const Log phases = Phases(task);
      EXPECT_EQ(std::count(phases.begin(), phases.end(), "initialCamera"), 0) << task;
    }
    tb::Destroy(level->object());
    Step();
  }
}

TEST_F(LevelFlowTest, EveryStageIsCleanedWhenItEndsAndEveryTaskWhenTheLevelIs) {
  QZLevelMapBase* level = MakeLevel({{1}, {1}});
  Run(level);
  level->Cleanup();
  EXPECT_EQ(Phases("S0T0").back(), "levelCleanup");
  EXPECT_EQ(Phases("S1T0"),
            (Log{"awake", "initialCamera", "prepare", "start", "complete", "stageCleanup", "levelCleanup"}));
}

TEST_F(LevelFlowTest, ATaskReportsOnceWhateverItIsAskedLater) {
  QZLevelMapBase* level = MakeLevel({{0}, {0}});
  Run(level);
  auto* task = level->Stages()[0]->TaskList()[0].Get();
  task->InvokeTaskComplete(0, true, true);
  task->InvokeTaskComplete(0, false, true);
  task->InvokeTaskComplete(0, true, false);
  EXPECT_EQ(std::count(ScriptedTask::Log().begin(), ScriptedTask::Log().end(), "S0T0:complete"), 1);
  EXPECT_EQ(std::count(ScriptedTask::Log().begin(), ScriptedTask::Log().end(), "S0T0:completeFailed"), 0);
  EXPECT_EQ(level->CurrentStageIndex(), 1);
  EXPECT_FALSE(task->BaseInputHandler()->GetEnabled());
}

TEST_F(LevelFlowTest, AReportWithADelayArrivesAfterIt) {
  QZLevelMapBase* level = MakeLevel({{0}});
  Run(level);
  level->Stages()[0]->TaskList()[0]->InvokeTaskComplete(0.5f, true, true);
  Step(31);  // 0.484 s
  EXPECT_EQ(GameState::gameState, State::Playing);
  Step(1);
  EXPECT_EQ(GameState::gameState, State::PassLevel);
}

TEST_F(LevelFlowTest, BrokenTemplatesPrepareWhatTheyCan) {
  // Without a controller nothing is prepared.
  QZLevelMapBase* alone = MakeLevel({{1}}, false);
  EXPECT_TRUE(alone->PrepareLevel());
  EXPECT_TRUE(ScriptedTask::Log().empty());
  alone->Cleanup();

  // An empty stage entry is skipped; a task without a gesture handler still reports.
  tb::Json json = ScriptedLevelJson("Holes", {{1}});
  json["components"][0]["_stages"].push_back(nullptr);
  json["children"][0]["children"][0]["components"].erase(1);  // the task's tap handler
  tb::LogCapture log;
  QZLevelMapBase* holes = Spawn(json)->GetComponent<QZLevelMapBase>();
  holes->SetUpInitialParam(controller);
  EXPECT_TRUE(Run(holes));
  EXPECT_EQ(GameState::gameState, State::PassLevel);
  holes->Cleanup();
}

TEST_F(LevelFlowTest, PlayTimeAndTheCallToActionClockRunOnlyWhilePlaying) {
  QZLevelMapBase* level = MakeLevel({{0}});
  GameState::PlayTimeInLevel = 0;
  level->PrepareLevel();
  Step(32);  // preparing: no play time
  EXPECT_EQ(GameState::PlayTimeInLevel, 0.0f);
  controller->StartRoutine(level->CoroutineStartLevel());
  Step(64 * 3);
  EXPECT_FLOAT_EQ(GameState::PlayTimeInLevel, 3.0f);
  EXPECT_EQ(Phases("S0T0").back(), "cta");  // every 3 s of play
  GameState::gameState = State::Pause;
  Step(64 * 3);
  EXPECT_FLOAT_EQ(GameState::PlayTimeInLevel, 3.0f);
  EXPECT_EQ(std::count(ScriptedTask::Log().begin(), ScriptedTask::Log().end(), "S0T0:cta"), 1);
}

TEST_F(LevelFlowTest, AccuracyClampsAndTheStageCountsOnlyTheTasksThatAsk) {
  QZLevelMapBase* level = MakeLevel({{0, 0}});
  QZStageBase* stage = level->Stages()[0].Get();
  QZTaskBase* first = stage->TaskList()[0].Get();
  QZTaskBase* second = stage->TaskList()[1].Get();
  for (const auto& [in, stored] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}}) {
    first->set_Accuracy(in);
    EXPECT_FLOAT_EQ(first->Accuracy(), stored);
  }
  second->set_Accuracy(1.0f);
  EXPECT_EQ(stage->StageAccuracy(), 0.0f);  // no task is used for accuracy
  first->set_UseForAccuracy(true);
  EXPECT_FLOAT_EQ(stage->StageAccuracy(), 0.5f);
  EXPECT_EQ(stage->GetAccuracy(), 0.0f);                // the mean 0.75 cut to a whole number
  EXPECT_FLOAT_EQ(stage->CurrentTaskAccuracy(), 0.5f);  // of the task being played, the first
  EXPECT_TRUE(stage->IsFirstTask(first));
  EXPECT_FALSE(stage->IsFirstTask(second));
}

}  // namespace
}  // namespace leveltest
