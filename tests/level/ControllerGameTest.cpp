// The play scene on three scripted levels: start, success and failure with
// their records, the piece base level, level change, retry and main menu and
// the menu mode they leave, and a repeated or early request.
#include <gtest/gtest.h>

#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfUIInventoryBase.h"
#include "level/QZPfUISettingBase.h"
#include "level/QZStageBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using State = GameState::State;
using UIMode = ControllerUI::UIMode;

// Each test loads the play scene on scripted content, ends a level by completing its first task by
// hand, and reads the outcome from the game state, the menu mode, the archive and the recorded
// analytics. A result takes effect inside the completing call, so it is checked at once; a level
// change is only a request until the next frame, so Step comes before its checks.
class ControllerGameTest : public LevelTest {
 protected:
  ControllerGameTest() : LevelTest(ScriptedContent(), false) {}

  // Loads the play scene; the first level starts in its second frame.
  void LoadPlay(bool withAnalytics = true) {
    ASSERT_TRUE(engine->LoadSceneNow("scene_play"));
    // Added between the scene load and the first frames, so that it is there when the first level
    // starts and catches "start 1 1". Tests that pass false never read the pointer, which then
    // stays null.
    if (withAnalytics) analytics = tb::SceneObject::Create("Analytics")->AddComponent<RecordingAnalytics>();
    controller = UmbGlobal::GetControllerGame();
    ASSERT_NE(controller, nullptr);
    Step(2);
    ASSERT_NE(controller->CurrentLevel(), nullptr);
  }
  // Looked up anew on each call: a level change replaces the level map, so a task pointer kept
  // from before it must not be used again.
  QZTaskBase* Task() const { return controller->CurrentLevel()->Stages()[0]->TaskList()[0].Get(); }
  // Reports success for the running level; the failure test makes the same call with both flags
  // false.
  void Clear() { Task()->InvokeTaskComplete(0, true, true); }
  UIMode Mode() const { return controller->UI()->GetCurrentUIMode(); }
  ArchiveManager& Archive() const { return *Managers::Instance()->Archive(); }
  // Zero-based, while screens, logs and analytics use the number shown: index 0 is level 1.
  int Virtual() const { return Managers::Instance()->Level()->GetCurrentVirtualLevelIndex(); }

  ControllerGame* controller = nullptr;
  RecordingAnalytics* analytics = nullptr;
};

TEST_F(ControllerGameTest, TheFirstLevelStartsByItselfAndIsRecorded) {
  LoadPlay();
  EXPECT_EQ(GameState::gameState, State::Playing);
  EXPECT_TRUE(controller->CurrentLevel()->IsLevelStarted());
  EXPECT_EQ(controller->UI()->MenuMain()->LevelMode(), VirtualLevels::LevelType::LevelNormal);
  EXPECT_EQ(Mode(), UIMode::Playing);  // the task's prepare phase
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"start 1 1"}));
  EXPECT_EQ(Archive().LevelLog().GetLevelStartLogCount(1), 1);
  EXPECT_FALSE(controller->StartGame());  // already started: the Play button does nothing
}

TEST_F(ControllerGameTest, ASuccessAdvancesTheSequenceOnceAndShowsItsScreen) {
  LoadPlay();
  // Set before the clear, because the success screen is filled during that call.
  GameState::GameResultBlockType = DescriptorElement::QZBlockType::Dog;
  Clear();
  EXPECT_EQ(GameState::gameState, State::PassLevel);
  EXPECT_EQ(Mode(), UIMode::PlayResultSuccess);
  // The index has already moved on while the finished level is still on screen, so the screen's
  // own number must not be read from it.
  EXPECT_EQ(Virtual(), 1);
  auto* screen = controller->UI()->MenuPlayResultSuccess();
  EXPECT_EQ(screen->levelNumber(), 1);  // the level just played
  EXPECT_EQ(screen->ResultBlockType(), DescriptorElement::QZBlockType::Dog);
  EXPECT_NE(screen->ResultSprite(), nullptr);
  EXPECT_FALSE(controller->ProcessSuccess(controller->CurrentLevel()));  // a second report is ignored
  // A failure reported after the success must change nothing either: the index stays at 1, no
  // "fail" event follows and the fail log stays at 0.
  controller->ProcessFail(controller->CurrentLevel());
  EXPECT_EQ(Virtual(), 1);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"start 1 1", "complete 1"}));
  EXPECT_EQ(Archive().LevelLog().GetLevelCompleteSuccessLogCount(1), 1);
  EXPECT_EQ(Archive().LevelLog().GetLevelCompleteFailLogCount(1), 0);
}

TEST_F(ControllerGameTest, AFailureCountsAndStaysOnTheLevel) {
  LoadPlay();
  // The reason has to be in place before the task fails, as the fail screen takes its title from
  // it.
  GameState::FailReason = "OUT OF TIME";
  Task()->InvokeTaskComplete(0, false, false);
  EXPECT_EQ(GameState::gameState, State::GameOver);
  EXPECT_EQ(Mode(), UIMode::PlayResultFail);
  EXPECT_EQ(Virtual(), 0);
  auto* screen = controller->UI()->MenuPlayResultFail();
  EXPECT_EQ(screen->levelNumber(), 1);
  EXPECT_EQ(screen->FailTitle(), "OUT OF TIME");
  EXPECT_EQ(Archive().Status().GetLevelFailCount(1), 1);
  EXPECT_EQ(analytics->events.back(), "fail 1 1");

  controller->OnButtonRetry();  // the same level again, a second start under its number
  Step(1);
  EXPECT_EQ(Virtual(), 0);
  EXPECT_EQ(Archive().LevelLog().GetLevelStartLogCount(1), 2);
  EXPECT_EQ(GameState::gameState, State::Playing);
}

TEST_F(ControllerGameTest, EverySecondLevelClearedRaisesThePieceBaseLevelUpToEight) {
  LoadPlay(false);
  // Base level after clearing the level v (from a new game).
  const int expected[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8};
  // Clearing an odd index raises the base level: v = 1 gives 1, v = 2 keeps it and v = 3 gives 2.
  // Index 15 reaches 8; index 17 would be the ninth raise and still gives 8, so 18 rounds are the
  // fewest that show the cap.
  for (int v = 0; v < 18; ++v) {
    SCOPED_TRACE(v);
    ASSERT_EQ(Virtual(), v);
    Clear();
    // Checked before the level change is requested: the raise belongs to the clear itself.
    EXPECT_EQ(Archive().Status().BlockPieceBaseLevel, expected[v]);
    controller->GoToNextLevel();
    Step(1);
    ASSERT_EQ(GameState::gameState, State::Playing);
  }
}

// The cases share one scene, each starting from the level the previous one left playing. If the
// new level's camera has to wait, the main menu stays up until it has moved; otherwise the HUD is
// there after one frame.
TEST_F(ControllerGameTest, TheMenuModeAfterALevelChangeRetryOrMainMenu) {
  enum class Request { Next, Skip, Retry, MainMenu };
  struct Case {
    Request request;
    bool cameraWaits;
    UIMode mode;  // right after the request has been carried out
  };
  const Case cases[] = {
      {Request::Next, true, UIMode::Main},     {Request::Next, false, UIMode::Playing},
      {Request::Skip, true, UIMode::Main},     {Request::Skip, false, UIMode::Playing},
      {Request::Retry, true, UIMode::Main},    {Request::Retry, false, UIMode::Playing},
      {Request::MainMenu, true, UIMode::Main}, {Request::MainMenu, false, UIMode::Playing},
  };
  LoadPlay(false);
  for (const Case& c : cases) {
    // Gives each case its own number, 0 to 7: Skip is 1, so with a waiting camera it shows as 1 *
    // 2 + 1 = 3.
    SCOPED_TRACE(static_cast<int>(c.request) * 2 + c.cameraWaits);
    // Set ahead of the request, so that the level it starts already sees the value.
    ScriptedTask::waitFirstCamera = c.cameraWaits;
    // Read before Clear, which itself advances the index; read after it, Next would appear not to
    // move.
    const int before = Virtual();
    if (c.request == Request::Next) Clear();
    switch (c.request) {
      case Request::Next:
        controller->GoToNextLevel();
        break;
      case Request::Skip:
        controller->OnButtonSkip();
        break;
      case Request::Retry:
        controller->OnButtonRetry();
        break;
      case Request::MainMenu:
        controller->OnButtonMainMenu();
        break;
    }
    Step(1);
    EXPECT_EQ(Mode(), c.mode);
    EXPECT_EQ(Virtual(), before + (c.request == Request::Next ? 1 : 0));  // only a success moves on
    Step(64);  // a waiting camera has moved: the level plays with its HUD
    EXPECT_EQ(Mode(), UIMode::Playing);
  }
}

// The first request wins and stays pending until the frame runs; the later two are dropped. Had
// another been carried out, level 2 would have more than one start in its log.
TEST_F(ControllerGameTest, ASecondLevelChangeBeforeTheEndOfTheFrameIsIgnored) {
  LoadPlay(false);
  Clear();
  controller->GoToNextLevel();
  controller->GoToNextLevel();
  controller->OnButtonSkip();
  EXPECT_TRUE(controller->IsLevelChangePending());
  Step(1);
  EXPECT_FALSE(controller->IsLevelChangePending());
  EXPECT_EQ(Archive().LevelLog().GetLevelStartLogCount(2), 1);
  EXPECT_EQ(engine->FindObjectsOfType<QZLevelMapBase>().size(), 1u);
}

TEST_F(ControllerGameTest, ThePlaySceneRunsWithoutTheHubsAdManager) {
  ASSERT_TRUE(engine->LoadSceneNow("scene_play"));
  // Removed at once and before the first frame, so the first level already starts without it.
  // LoadPlay would step too early for this.
  tb::DestroyImmediate(Managers::Instance()->AD());
  Step(2);
  controller = UmbGlobal::GetControllerGame();
  EXPECT_NE(controller->CurrentLevel(), nullptr);
  EXPECT_EQ(GameState::gameState, State::Playing);
}

TEST_F(ControllerGameTest, PanelsOpenAndCloseAndAGalleryPickIsBroadcast) {
  LoadPlay(false);
  // Passing true includes inactive objects; the settings panel is still hidden here and would not
  // be found otherwise.
  auto* setting = engine->FindObjectOfType<QZPfUISettingBase>(true);
  auto* inventory = engine->FindObjectOfType<QZPfUIInventoryBase>(true);
  ASSERT_TRUE(setting && inventory);
  EXPECT_FALSE(setting->object()->activeSelf());
  controller->OnButtonSettingFromPlay();
  EXPECT_TRUE(setting->object()->activeSelf());
  setting->OnSettingExit();
  EXPECT_FALSE(setting->object()->activeSelf());
  controller->OnButtonInventoryFromPlay();
  EXPECT_TRUE(inventory->IsVisible());
  inventory->OnInventoryItemClicked(DescriptorElement::QZBlockType::Bee);
  EXPECT_FALSE(inventory->IsVisible());
}

}  // namespace
}  // namespace leveltest
