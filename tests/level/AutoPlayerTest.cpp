// The automatic player on level 1 of the real game: it clears the level
// through the pointer and the HUD's buttons alone, presses only buttons that
// have an action, and gives up naming what it waited for.
#include <gtest/gtest.h>

#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "level/AutoPlayer.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class AutoPlayerTest : public LevelTest {
 protected:
  AutoPlayerTest() : LevelTest(GameContent(), false) {
    EXPECT_TRUE(engine->LoadSceneNow("scene_splash"));
    for (int frame = 0; frame < 300 && !Playing(); ++frame) Step(1, kFrame60);
    EXPECT_TRUE(Playing());
    hub = Managers::Instance();  // the splash's
  }
  static bool Playing() {
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    return controller && controller->CurrentLevel() && GameState::gameState == GameState::State::Playing;
  }
  static QZPfUIMenuPlayingBase* Hud() { return UmbGlobal::GetControllerGame()->UI()->MenuPlaying(); }
  // Player and frame loop together, as the executable runs them.
  void Play(AutoPlayer& player, int frames) {
    for (int i = 0; i < frames && !player.done(); ++i) {
      player.Frame(*engine);
      Step(1, kFrame60);
    }
  }
};

TEST_F(AutoPlayerTest, ClearsTheFirstLevelAndReportsIt) {
  AutoPlayer::Options options;
  options.levels = 1;
  AutoPlayer player(options);
  Play(player, 60 * 600);
  ASSERT_EQ(player.results().size(), 1u) << player.stuckReason();
  const AutoPlayer::LevelResult& r = player.results()[0];
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(r.figure, "Bear");
  EXPECT_EQ(r.parts, 12);
  EXPECT_GE(r.pieces, 12);  // one piece at least per part
  EXPECT_GT(r.merges, 0);
  EXPECT_GT(r.taps, 0);
  // The hub's headless ads: an automatic interstitial every 45 s of play, met on the way.
  EXPECT_GE(r.interstitials, 2);
  EXPECT_EQ(r.interstitials + r.videos, hub->AD()->InterstitialsShown() + hub->AD()->RewardVideosShown());
  EXPECT_GT(r.frames, 0u);
  EXPECT_NEAR(r.seconds, r.frames * kFrame60, 0.1);
  EXPECT_FLOAT_EQ(r.money, hub->Archive()->Items().Money());
  EXPECT_EQ(hub->Archive()->Items().FindRetainedBlock(DescriptorElement::QZBlockType::Bear), 0);
  EXPECT_EQ(UmbGlobal::GetControllerGame()->UI()->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultSuccess);
}

// A save may hold a piece base level above the highest: the game makes its
// pieces at the clamped level, and so must the plan.
TEST_F(AutoPlayerTest, PlansWithThePieceLevelTheGameMakes) {
  hub->Archive()->Status().BlockPieceBaseLevel = 11;
  UmbGlobal::GetControllerGame()->OnButtonRetry();  // the goal of the base level the game uses
  for (int frame = 0; frame < 300 && !Playing(); ++frame) Step(1, kFrame60);
  ASSERT_TRUE(Playing());
  AutoPlayer::Options options;
  options.levels = 1;
  options.stuckSeconds = 60;
  AutoPlayer player(options);
  Play(player, 60 * 600);
  ASSERT_EQ(player.results().size(), 1u) << player.stuckReason();
  EXPECT_EQ(hub->Archive()->Status().BlockPieceBaseLevel, 11);  // the file's value stays
}

TEST_F(AutoPlayerTest, PressesOnlyButtonsWithAnAction) {
  EXPECT_FALSE(AutoPlayer::Press(*engine, AutoPlayer::HudAction::NextLevel));  // no result screen up
  // A tap on the add-piece button's face; its action follows the click effect.
  EXPECT_TRUE(AutoPlayer::Press(*engine, AutoPlayer::HudAction::AddBlockByMoney));
  EXPECT_EQ(hub->Archive()->Status().NumberOfBlockPieceCreated, 0);
  Step(30, kFrame60);
  EXPECT_EQ(hub->Archive()->Status().NumberOfBlockPieceCreated, 1);  // and collected at once for the goal
  Hud()->OnButtonAddBlockByMoney = {};
  EXPECT_FALSE(AutoPlayer::Press(*engine, AutoPlayer::HudAction::AddBlockByMoney));
}

TEST_F(AutoPlayerTest, GivesUpNamingWhatItWaitedFor) {
  Hud()->OnButtonAddBlockByMoney = {};
  AutoPlayer::Options options;
  options.stuckSeconds = 2;
  AutoPlayer player(options);
  Play(player, 200);
  ASSERT_TRUE(player.stuck());
  const std::string& reason = player.stuckReason();
  EXPECT_EQ(reason.rfind("level 1 (Bear), step 1 of 12, goal {1: 1}, board {}, money ", 0), 0u) << reason;
  const std::string tail = ": no progress for 2 s, waiting for an action on the add-piece button";
  EXPECT_EQ(reason.substr(reason.size() - std::min(reason.size(), tail.size())), tail) << reason;
  EXPECT_TRUE(player.results().empty());
}

// Led to the showroom by its tutorial, the player answers the claim tutorial
// and window there, looks, taps back and plays the same level on.
TEST_F(AutoPlayerTest, VisitsTheShowroomWhenTheTutorialLeadsThereAndComesBack) {
  ArchiveManager& archive = *hub->Archive();
  archive.Items().AddBlock(DescriptorElement::QZBlockType::Dog);
  archive.GalleryIncome().AddGalleryIncomeEarningBlock(DescriptorElement::QZBlockType::Dog);
  data.AdvanceSeconds(400);  // the claim notification's 300 s have passed
  AutoPlayer::Options options;
  options.levels = 1;
  AutoPlayer player(options);
  int showroomFrames = 0;
  for (int i = 0; i < 60 * 600 && !player.done(); ++i) {
    player.Frame(*engine);
    Step(1, kFrame60);
    showroomFrames += engine->sceneName() == "scene_showroom" ? 1 : 0;
  }
  EXPECT_GE(showroomFrames, 60 * 2) << "it looks for 2 s";
  EXPECT_LT(showroomFrames, 60 * 5);
  EXPECT_EQ(archive.Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomButton), 1);
  EXPECT_EQ(archive.Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim), 1);
  EXPECT_FLOAT_EQ(archive.GalleryIncome().GetTotalGalleryIncome(), 0.0f) << "the income was claimed";
  ASSERT_EQ(player.results().size(), 1u) << player.stuckReason();
  EXPECT_EQ(player.results()[0].level, 1);
  EXPECT_EQ(player.results()[0].parts, 12) << "the level's count goes on across the visit";
  EXPECT_GT(player.results()[0].seconds, showroomFrames * kFrame60);
}

// Without a play field the report names the scene and screen it waits in.
TEST_F(AutoPlayerTest, GivesUpInTheShowroomNamingSceneAndScreen) {
  AutoPlayer::Options options;
  options.stuckSeconds = 2;
  options.showroomLook = 10;
  AutoPlayer player(options);
  Play(player, 1);
  ASSERT_TRUE(engine->LoadSceneNow("scene_showroom"));
  Play(player, 200);
  ASSERT_TRUE(player.stuck());
  const std::string& reason = player.stuckReason();
  EXPECT_EQ(reason.rfind("level 1 (Bear), scene scene_showroom, screen showroom, money ", 0), 0u) << reason;
  const std::string tail = ": no progress for 2 s, waiting for the showroom's back button";
  EXPECT_EQ(reason.substr(reason.size() - std::min(reason.size(), tail.size())), tail) << reason;
}

TEST(AutoPlayerLineTest, OneLinePerClearedLevel) {
  AutoPlayer::LevelResult r;
  r.level = 3;
  r.figure = "Cat & Dog";
  r.seconds = 12.5;
  r.frames = 750;
  r.taps = 40;
  r.pieces = 9;
  r.merges = 5;
  r.parts = 7;
  r.money = 12.25f;
  r.interstitials = 2;
  r.videos = 1;
  EXPECT_EQ(AutoPlayer::Line(r),
            "level=3 figure=\"Cat & Dog\" seconds=12.50 frames=750 taps=40 pieces=9 merges=5 parts=7 money=12.2 "
            "interstitials=2 videos=1");
}

}  // namespace
}  // namespace leveltest
