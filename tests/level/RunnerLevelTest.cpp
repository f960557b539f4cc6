// The runner level played from its template through the platform's pointer
// input: swipes steer the runner, blocks hit it, the first gate of each pair
// applies its operator, the finish line ends the run once and the ladder
// behind it reads X 1.0 to X 2.9.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfFinishScore.h"
#include "level/QZTaskRunnerMyGame.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class RunnerLevelTest : public LevelTest {
 protected:
  RunnerLevelTest() : controller(MakeIdleController()) {}
  // Instantiates the runner level and starts it as the controller does.
  void StartRunnerLevel() {
    tb::SceneObject* o = engine->Instantiate("Levels/Runner/LevelRunner1");
    ASSERT_NE(o, nullptr);
    level = o->GetComponent<QZLevelMapBase>();
    task = o->GetComponentInChildren<QZTaskRunnerMyGame>();
    ASSERT_NE(task, nullptr);
    level->SetUpInitialParam(controller);
    level->PrepareLevel();
    GameState::gameState = GameState::State::BeforePlaying;
    controller->StartRoutine(level->CoroutineStartLevel());
    ASSERT_TRUE(StepUntil([this] { return task->IsRunning(); }, 120));
  }
  // Steps frames until `done` holds; false when it still fails after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) Step(1, dt);
    return done();
  }
  bool RunTo(float z) {
    return StepUntil([this, z] { return task->Runner()->Position().z >= z; }, 1200);
  }
  // A drag across the screen by dx pixels, from the middle.
  void Swipe(float dx) {
    const tb::Vec2 from(540, 960);
    Input().Press(from);
    Step(1, dt);
    Input().Move(from + tb::Vec2(dx, 0));
    Step(1, dt);
    Input().Release();
    Step(1, dt);
  }
  double dt = kFrame60;
  ControllerGame* controller = nullptr;
  QZLevelMapBase* level = nullptr;
  QZTaskRunnerMyGame* task = nullptr;
};

// The whole run at the players' frame rate and at an exact binary one.
class RunnerLevelRateTest : public RunnerLevelTest, public ::testing::WithParamInterface<double> {
 protected:
  RunnerLevelRateTest() { dt = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Rates, RunnerLevelRateTest, ::testing::Values(kFrame60, kFrame64));

TEST_P(RunnerLevelRateTest, ASwipedRunThroughBlocksAndGatesToTheFinishLine) {
  tb::LogCapture log;
  StartRunnerLevel();
  QZPfRunnerBase* runner = task->Runner();
  ASSERT_EQ(runner->Avatas().size(), 1u);
  EXPECT_EQ(task->object()->transform()->Find("Course/Road/Pieces")->childCount(), 12);

  // Half of half a screen to the left: the left lane, into the first block.
  Swipe(-270);
  EXPECT_FLOAT_EQ(runner->Position().x, -2.0f);
  ASSERT_TRUE(RunTo(15.5f));
  EXPECT_EQ(task->ObstacleHits(), 1);
  EXPECT_FLOAT_EQ(runner->RunnerLife(), 9.0f);
  EXPECT_FLOAT_EQ(runner->SpeedCurrent(), 8.0f);  // slowed for half a second
  ASSERT_TRUE(RunTo(25.0f));
  EXPECT_FLOAT_EQ(runner->SpeedCurrent(), 10.0f);

  // The left gate of the first pair doubles the value.
  ASSERT_TRUE(RunTo(31.0f));
  EXPECT_EQ(task->GatesPassed(), 1);
  EXPECT_FLOAT_EQ(task->RunnerValue(), 20.0f);

  // A full half screen to the right: the right lane, through "/ 1.5" and the block of value 2.
  Swipe(540);
  EXPECT_FLOAT_EQ(runner->Position().x, 2.0f);
  ASSERT_TRUE(RunTo(51.0f));
  EXPECT_EQ(task->GatesPassed(), 2);
  EXPECT_FLOAT_EQ(task->RunnerValue(), 20.0f / 1.5f);
  ASSERT_TRUE(RunTo(66.0f));
  EXPECT_EQ(task->ObstacleHits(), 2);
  EXPECT_FLOAT_EQ(runner->RunnerLife(), 7.0f);

  // Swipes steer no further than the road's edges.
  Swipe(2000);
  EXPECT_FLOAT_EQ(runner->Position().x, 4.0f);

  // The finish line stops the runner once and clears the task a second later.
  ASSERT_TRUE(StepUntil([this] { return task->FinishLineCount() > 0; }, 300));
  const float stoppedAt = runner->Position().z;
  EXPECT_NEAR(stoppedAt, 79.5f, 0.2f);  // the body touches the line's front
  EXPECT_TRUE(StepUntil([this] { return task->IsTaskCompleted(); }, 2));
  StepUntil([] { return false; }, 90);
  EXPECT_EQ(task->FinishLineCount(), 1);
  EXPECT_FLOAT_EQ(runner->Position().z, stoppedAt);
  EXPECT_FALSE(task->InputHandler()->GetEnabled());

  const auto* ladder = level->object()->GetComponentInChildren<QZPfFinishScore>();
  ASSERT_EQ(ladder->Steps().size(), 20u);
  EXPECT_EQ(ladder->Steps().front()->transform()->Find("Label1")->object()->GetComponent<tb::Label3D>()->text, "X 1.0");
  EXPECT_EQ(ladder->Steps().back()->transform()->Find("Label2")->object()->GetComponent<tb::Label3D>()->text, "X 2.9");
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
}

TEST_F(RunnerLevelTest, RunningOutOfLifeFailsTheTask) {
  StartRunnerLevel();
  task->Runner()->set_RunnerLife(1.0f);
  Swipe(-270);  // into the first block
  ASSERT_TRUE(StepUntil([this] { return task->IsTaskCompleted(); }, 300));
  const float stoppedAt = task->Runner()->Position().z;
  EXPECT_LT(stoppedAt, 16.0f);
  Step(120, kFrame60);
  EXPECT_FLOAT_EQ(task->Runner()->Position().z, stoppedAt);
  EXPECT_EQ(task->FinishLineCount(), 0);
}

TEST_F(RunnerLevelTest, ARunnerLevelIsNotInTheLevelOrder) {
  EXPECT_FALSE(engine->resources().Exists("Levels/Level13"));
  EXPECT_TRUE(engine->resources().Exists("Levels/Runner/LevelRunner1"));
}

// A screen reported as 0 pixels wide still gives a swipe value the runner can follow.
TEST(RunnerScreenTest, AZeroWideScreenSteersWithoutDividingByZero) {
  tb::EngineConfig config;
  config.screen_width = 0;
  tb::testing::CheckedEngine engine(config);
  auto* swipe = tb::SceneObject::Create("Swipe")->AddComponent<QZInputHandlerSwipeLeftRight>();
  auto* runner = tb::SceneObject::Create("Runner")->AddComponent<QZPfRunnerBase>();
  swipe->SetEnabled(true);
  tb::InputSystem& input = engine.System<tb::InputSystem>();
  input.Press({0, 0});
  engine.Step(kFrame60);
  input.Move({100, 0});
  engine.Step(kFrame60);
  runner->SetInput(swipe->CurrentSwipeInput(), 1.0f / 60.0f);
  EXPECT_GT(swipe->MaxSwipeDistance(), 0.0f);
  EXPECT_TRUE(std::isfinite(runner->Position().x));
  EXPECT_GT(runner->Position().x, 0.0f);
  EXPECT_LE(runner->Position().x, 4.0f);
}

}  // namespace
}  // namespace leveltest
