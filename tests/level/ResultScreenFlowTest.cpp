// The play scene's result screens with three scripted levels: the automatic
// player goes on from each success screen by tapping its Continue button
// (nothing calls the controller for it), and a failed level's screen leads
// to the level again through Retry and to the main menu through Main menu.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "foundation/GameState.h"
#include "level/AutoPlayer.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZStageBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using UIMode = ControllerUI::UIMode;

// Taps through the platform's pointer.
class TapTest : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  // Taps the shown button of the menu whose click calls `method` on the object named `owner`.
  bool Tap(tb::SceneObject& menu, const std::string& owner, const std::string& method) {
    tb::Button* button = AutoPlayer::ShownButton(menu, owner, method);
    if (!button) return false;
    const tb::Vec3 at = button->transform()->position();
    Input().Tap(tb::Vec2(at.x, at.y));
    Step(2, kFrame60);
    return true;
  }
};

class ResultScreenFlowTest : public TapTest {
 protected:
  ResultScreenFlowTest() : TapTest(ScriptedContent(), false) {
    EXPECT_TRUE(engine->LoadSceneNow("scene_play"));
    controller = UmbGlobal::GetControllerGame();
    Step(2, kFrame60);
  }
  QZTaskBase* Task() const { return controller->CurrentLevel()->Stages()[0]->TaskList()[0].Get(); }
  UIMode Mode() const { return controller->UI()->GetCurrentUIMode(); }
  int Virtual() const { return Managers::Instance()->Level()->GetCurrentVirtualLevelIndex(); }
  tb::SceneObject& FailScreen() const { return *controller->UI()->MenuPlayResultFail()->object(); }

  ControllerGame* controller = nullptr;
};

TEST_F(ResultScreenFlowTest, TheAutomaticPlayerGoesOnFromEachSuccessScreenThroughItsButton) {
  ASSERT_NE(controller, nullptr);
  AutoPlayer::Options options;
  options.levels = 4;
  AutoPlayer player(options);
  std::vector<int> cleared;
  for (int frame = 0; frame < 60 * 40 && cleared.size() < 3; ++frame) {
    if (GameState::gameState == GameState::State::Playing && Mode() == UIMode::Playing) {
      cleared.push_back(Virtual());
      Task()->InvokeTaskComplete(0, true, true);  // the level's own side: it is cleared
    }
    player.Frame(*engine);
    Step(1, kFrame60);
  }
  EXPECT_EQ(cleared, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(player.results().size(), 3u);
  EXPECT_FALSE(player.stuck()) << player.stuckReason();
}

TEST_F(ResultScreenFlowTest, AFailedLevelsScreenRetriesAndGoesToTheMainMenu) {
  ASSERT_NE(controller, nullptr);
  Task()->InvokeTaskComplete(0, false, false);
  ASSERT_EQ(Mode(), UIMode::PlayResultFail);
  Step(2, kFrame60);
  ASSERT_TRUE(Tap(FailScreen(), FailScreen().name(), "_OnButtonRetry"));
  Step(2, kFrame60);
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
  EXPECT_EQ(Virtual(), 0);
  EXPECT_FALSE(FailScreen().activeSelf());
  Task()->InvokeTaskComplete(0, false, false);
  ASSERT_EQ(Mode(), UIMode::PlayResultFail);
  Step(2, kFrame60);
  ScriptedTask::waitFirstCamera = true;  // the main menu stays up while the level's camera moves
  ASSERT_TRUE(Tap(FailScreen(), FailScreen().name(), "_OnButtonGotoMainMenu"));
  EXPECT_EQ(Mode(), UIMode::Main);
  EXPECT_TRUE(controller->UI()->MenuMain()->object()->activeSelf());
  EXPECT_EQ(tb::Time::timeScale(), 1.0f);
}

// A first game on the game's own content: the first-run tutorial's mask is
// up when the level ends, and the result screen's buttons still take taps.
class FirstGameResultTest : public TapTest {
 protected:
  FirstGameResultTest() : TapTest(GameContent(), false) {}
  // Boots to the first level and waits for the first-run mask; the build task, or null.
  QZTaskMyGameBaseClickAndInstall* BootToMask() {
    if (!engine->LoadSceneNow("scene_splash")) return nullptr;
    for (int frame = 0; frame < 60 * 10; ++frame) {
      Step(1, kFrame60);
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
      auto* task = level ? level->object()->GetComponentInChildren<QZTaskMyGameBaseClickAndInstall>() : nullptr;
      if (task && task->TutorialMask()) return task;
    }
    return nullptr;
  }
  // Masks on the screen.
  int Masks() const { return static_cast<int>(engine->FindObjectsOfType<QZPfUITutorialReverseMaskBase>().size()); }
  UIMode Mode() const { return UmbGlobal::GetControllerGame()->UI()->GetCurrentUIMode(); }
};

TEST_F(FirstGameResultTest, AFailedLevelsScreenTakesItsTapsOverTheFirstRunMask) {
  QZTaskMyGameBaseClickAndInstall* task = BootToMask();
  ASSERT_NE(task, nullptr);
  task->InvokeTaskComplete(0, false, false);
  Step(3, kFrame60);
  ASSERT_EQ(Mode(), UIMode::PlayResultFail);
  EXPECT_EQ(Masks(), 0);
  Step(60, kFrame60);  // the tutorial check runs on: no mask comes back over the screen
  EXPECT_EQ(Masks(), 0);
  ControllerUI* ui = UmbGlobal::GetControllerGame()->UI();
  tb::SceneObject& screen = *ui->MenuPlayResultFail()->object();
  ASSERT_TRUE(Tap(screen, screen.name(), "_OnButtonRetry"));
  EXPECT_NE(Mode(), UIMode::PlayResultFail);
  EXPECT_FALSE(screen.activeSelf());
}

TEST_F(FirstGameResultTest, TheSuccessScreensContinueTakesItsTapOverTheFirstRunMask) {
  QZTaskMyGameBaseClickAndInstall* task = BootToMask();
  ASSERT_NE(task, nullptr);
  task->InvokeTaskComplete(0, true, true);
  for (int frame = 0; frame < 60 * 5 && Mode() != UIMode::PlayResultSuccess; ++frame) Step(1, kFrame60);
  ASSERT_EQ(Mode(), UIMode::PlayResultSuccess);
  EXPECT_EQ(Masks(), 0);
  Step(60 * 5, kFrame60);  // Continue is up from 4.7 s
  EXPECT_EQ(Masks(), 0);
  tb::SceneObject& screen = *UmbGlobal::GetControllerGame()->UI()->MenuPlayResultSuccess()->object();
  ASSERT_TRUE(Tap(screen, "Continue", "_OnButtonNormal"));
  Step(60 * 2, kFrame60);  // the gem's flight, then the next level
  EXPECT_NE(Mode(), UIMode::PlayResultSuccess);
}

}  // namespace
}  // namespace leveltest
