// The automatic player on level 1 of the real game, with the build task's
// side played by the test: it merges board pieces and installs part copies
// through the pointer alone, presses the HUD's buttons, and gives up naming
// what it waited for.
#include <gtest/gtest.h>

#include "blocks/QZPfBlockPiece.h"
#include "foundation/GameState.h"
#include "level/AutoPlayer.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using Piece = DescriptorElement::QZBlockPieceType;

class AutoPlayerTest : public LevelTest {
 protected:
  AutoPlayerTest() : LevelTest(GameContent(), false) {
    EXPECT_TRUE(engine->LoadSceneNow("scene_splash"));
    for (int frame = 0; frame < 300 && !Level(); ++frame) Step(1, kFrame60);
    Step(60, kFrame60);  // the play camera settles
    field = Level() ? Level()->object()->GetComponentInChildren<QZPfEnvironmentBase>() : nullptr;
    EXPECT_NE(field, nullptr);
    hub = Managers::Instance();  // the splash's
  }
  static QZLevelMapBase* Level() {
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    return controller && GameState::gameState == GameState::State::Playing ? controller->CurrentLevel() : nullptr;
  }
  QZPfUIMenuPlayingBase* Hud() const { return UmbGlobal::GetControllerGame()->UI()->MenuPlaying(); }
  void SetGoal(std::initializer_list<std::pair<Piece, int>> needs) {
    ArchiveStatus::PieceNeeds goal;
    for (const auto& [level, count] : needs) goal.Set(level, count);
    field->SetBlockPartGoal(goal, false);
  }
  void PutPiece(int position, Piece level) {
    field->MergeBoard()->SetBlockPiece(position, level, false);
    hub->Archive()->Status().SetBlockPieceAt(position, level);
  }
  int LevelAt(int position) const {
    const QZPfBlockPiece* piece = field->MergeBoard()->SpotAt(position)->GetBlockPiece();
    return piece ? static_cast<int>(piece->BlockPieceType()) : 0;
  }
  // Player and frame loop together, as the executable runs them.
  void Play(AutoPlayer& player, int frames) {
    for (int i = 0; i < frames && !player.done(); ++i) {
      player.Frame(*engine);
      Step(1, kFrame60);
    }
  }

  QZPfEnvironmentBase* field = nullptr;
};

TEST_F(AutoPlayerTest, MergesBoardPiecesByDraggingThemOntoEachOther) {
  ASSERT_NE(field, nullptr);
  field->EnableMerge(true);
  SetGoal({{Piece::Level3, 1}});
  PutPiece(0, Piece::Level1);
  PutPiece(1, Piece::Level2);
  PutPiece(2, Piece::Level1);
  AutoPlayer player;
  Play(player, 180);
  // The two level-1 pieces made a level 2, onto which the other one went.
  EXPECT_EQ(LevelAt(0), 3);
  EXPECT_EQ(LevelAt(1) + LevelAt(2), 0);
}

TEST_F(AutoPlayerTest, DragsEveryCopyOntoItsPlace) {
  ASSERT_NE(field, nullptr);
  auto* installer = Level()->object()->GetComponentInChildren<QZInstallByDragAndDrop>();
  QZPfEnvironmentBase::PartList twins;
  const auto copies = field->CreateNextBlockParts(twins);
  ASSERT_TRUE(copies && copies->size() == 2);
  installer->SetDragAndDropObject(*copies, twins);
  int installed = 0;
  bool last = false;
  installer->OnDragInstallComplete = [&](bool isLast, QZBlockPartBase*, QZBlockPartBase*) {
    ++installed;
    last = isLast;
  };
  AutoPlayer player;
  Play(player, 240);
  EXPECT_EQ(installed, 2);
  EXPECT_TRUE(last);
  EXPECT_TRUE(installer->GetDragObject().empty());
}

TEST_F(AutoPlayerTest, BuysAPieceWhenTheGoalNeedsOneAndTheMoneyIsThere) {
  ASSERT_NE(field, nullptr);
  SetGoal({{Piece::Level1, 2}});
  int bought = 0;
  Hud()->OnButtonAddBlockByMoney = [&] {
    ++bought;
    PutPiece(field->MergeBoard()->GetEmptySlotPosition(), Piece::Level1);
  };
  AutoPlayer player;
  Play(player, 60);
  EXPECT_EQ(bought, 2);  // then the goal is covered
  EXPECT_EQ(LevelAt(0), 1);
  EXPECT_EQ(LevelAt(1), 1);
}

TEST_F(AutoPlayerTest, ButtonsWithoutAnActionAreNotPressed) {
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(AutoPlayer::Press(AutoPlayer::HudAction::AddBlockByMoney));
  EXPECT_FALSE(AutoPlayer::Press(AutoPlayer::HudAction::NextLevel));  // no result screen up
  int upgrades = 0;
  Hud()->OnButtonIncomeByMoney = [&] { ++upgrades; };
  EXPECT_TRUE(AutoPlayer::Press(AutoPlayer::HudAction::IncomeByMoney));
  EXPECT_EQ(upgrades, 1);
}

TEST_F(AutoPlayerTest, GivesUpNamingWhatItWaitedFor) {
  ASSERT_NE(field, nullptr);
  SetGoal({{Piece::Level1, 1}});  // and nothing on the add-piece button
  AutoPlayer::Options options;
  options.stuckSeconds = 2;
  AutoPlayer player(options);
  Play(player, 200);
  ASSERT_TRUE(player.stuck());
  EXPECT_EQ(player.stuckReason(),
            "level 1 (Bear), step 1 of 12, goal {1: 1}, board {}, money 50.0: no progress for 2 s, waiting for "
            "an action on the add-piece button");
  EXPECT_TRUE(player.results().empty());
}

TEST(AutoPlayerLineTest, OneLinePerClearedLevel) {
  AutoPlayer::LevelResult r;
  r.level = 3;
  r.figure = "Dog";
  r.seconds = 12.5;
  r.frames = 750;
  r.taps = 40;
  r.pieces = 9;
  r.merges = 5;
  r.parts = 7;
  r.money = 12.25f;
  EXPECT_EQ(AutoPlayer::Line(r),
            "level=3 figure=\"Dog\" seconds=12.50 frames=750 taps=40 pieces=9 merges=5 parts=7 money=12.2");
}

}  // namespace
}  // namespace leveltest
