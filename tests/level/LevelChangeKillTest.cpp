// Finishing a figure and clearing its level writes several save files in a
// row. A child process plays that moment and ends right after its k-th save,
// as a kill there would, for every k up to the success screen; a new start from
// what it left never gives a free part, never loses the finished figure and
// never plays the cleared level again under the next number.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/base/Log.h"
#include "engine/storage/File.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

constexpr int kLevels = 12;    // the game's level templates
constexpr int kReached = 3;    // the child's exit code when it saw the success screen
constexpr int kMaxSaves = 60;  // far more than a level change writes

// What a start found once the level played.
struct Start {
  int level = 0;   // number shown, v + 1
  int templ = 0;   // template number
  int opened = 0;  // parts of the figure already revealed
  int parts = 0;   // parts of the figure
  int baseLevel = 0;
  DescriptorElement::QZBlockType figure = DescriptorElement::QZBlockType::None;
  bool owns(DescriptorElement::QZBlockType type) const { return owned.count(type) != 0; }
  std::set<DescriptorElement::QZBlockType> owned;
};

class LevelChangeKillTest : public LevelTest {
 protected:
  LevelChangeKillTest() : LevelTest(GameContent(), false) {}

  // A new start of the game on the data folder, up to the playing level.
  Start Boot() {
    engine.reset();  // a fresh engine starts a fresh run state
    tb::EngineConfig config;
    config.content_dir = GameContent();
    engine = std::make_unique<tb::testing::CheckedEngine>(config);
    EXPECT_TRUE(engine->LoadSceneNow("scene_splash"));
    for (int frame = 0; frame < 300 && !Playing(); ++frame) Step(1, kFrame60);
    EXPECT_TRUE(Playing());
    Managers* hub = Managers::Instance();
    Start s;
    s.level = hub->Level()->GetCurrentVirtualLevelIndex() + 1;
    s.templ = hub->Level()->CurrentTemplateNumber();
    const ArchiveStatus& status = hub->Archive()->Status();
    s.opened = status.OpenedBlockPartCount;
    s.baseLevel = status.BlockPieceBaseLevel;
    s.parts = GameState::CurrentLevelTotalBlockPartCount;
    if (const auto* builder = engine->FindObjectOfType<QZPfBlockBuilderBase>()) s.figure = builder->BlockType();
    const ArchiveItems& items = hub->Archive()->Items();
    for (int i = 0; i < items.GetRetainedBlockCount(); ++i) s.owned.insert(items.GetRetainedBlock(i));
    return s;
  }
  static bool Playing() {
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    return controller && controller->CurrentLevel() && GameState::gameState == GameState::State::Playing;
  }
  static bool SuccessShown() {
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    return controller && controller->UI()->GetCurrentUIMode() == ControllerUI::UIMode::PlayResultSuccess;
  }

  // The progress of a player who reached `level` with the first order of templates.
  void WriteProgress(int level) {
    archivetest::Image order;
    order.I32(VirtualLevels::ArchiveVirtualLevelOrder::SIGNATURE).I32(1).I32(kLevels).I32(kLevels);
    for (int i = 0; i < kLevels; ++i) order.I32(i);
    archivetest::Image progress;
    progress.I32(VirtualLevels::ArchiveVirtualLevelStatus::SIGNATURE).I32(1).I32(level - 2).I32(level - 2);
    progress.I32(level - 1).I32(-1).I32(level - 1).I32(0).I32(0).I32(0);
    ASSERT_TRUE(tb::WriteFileAtomic(data.PathOf("qeldata_vl01"), order.bytes()));
    ASSERT_TRUE(tb::WriteFileAtomic(data.PathOf("qeldata_vl02"), progress.bytes()));
  }

  // The child: starts, then plays the finished figure's last moment and ends
  // right after its `saves`-th save; kReached when the success screen came first.
  [[noreturn]] void PlayUntilSave(int saves) {
    tb::LogCapture quiet;
    Boot();
    int count = 0;
    tb::SetAfterWriteHook([&](const std::filesystem::path&) {
      if (++count == saves) ::_exit(0);
    });
    for (int frame = 0; frame < 60 * 60 && !SuccessShown(); ++frame) Step(1, kFrame60);
    ::_exit(SuccessShown() ? kReached : 1);
  }

  void KillAfterEverySave(int level, int nextTemplate) {
    WriteProgress(level);
    // The player built the whole figure; the level had not yet completed.
    Start before;
    {
      tb::LogCapture quiet;
      before = Boot();
      ASSERT_EQ(before.level, level);
      ASSERT_EQ(before.templ, level);
      ASSERT_GT(before.parts, 0);
      Managers::Instance()->Archive()->Status().OpenedBlockPartCount = before.parts;
      ASSERT_TRUE(Managers::Instance()->Archive()->SaveArchiveStatus());
      engine.reset();
    }
    const std::filesystem::path saved = data.folder().string() + "-start";
    std::filesystem::remove_all(saved);
    std::filesystem::copy(data.folder(), saved);
    const int raised = (level - 1) % 2 != 0 ? before.baseLevel + 1 : before.baseLevel;

    bool reached = false;
    int repaired = 0;  // starts that finished a cut-short change, and said so
    int saves = 1;
    for (; saves <= kMaxSaves && !reached; ++saves) {
      SCOPED_TRACE("ended after save " + std::to_string(saves));
      std::filesystem::remove_all(data.folder());
      std::filesystem::copy(saved, data.folder());
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) PlayUntilSave(saves);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_NE(WEXITSTATUS(status), 1) << "the child neither saved that often nor finished the level";
      reached = WEXITSTATUS(status) == kReached;

      tb::LogCapture log;
      const Start after = Boot();
      engine.reset();
      for (const auto& entry : log.Entries())
        repaired += entry.text.find("qeldata3 still held the figure of level " + std::to_string(level) +
                                    ": the change to level " + std::to_string(level + 1)) != std::string::npos;
      if (after.level == level) {
        // The clear was not recorded: the same level, still finished, completes again.
        EXPECT_EQ(after.templ, level);
        EXPECT_EQ(after.opened, before.parts);
        EXPECT_EQ(after.baseLevel, before.baseLevel);
      } else {
        ASSERT_EQ(after.level, level + 1);
        EXPECT_EQ(after.templ, nextTemplate) << "the cleared level came again under the next number";
        EXPECT_EQ(after.opened, 0) << "the next figure started with parts it never got";
        EXPECT_EQ(after.baseLevel, raised);
        EXPECT_TRUE(after.owns(before.figure)) << "the cleared level's figure is not owned";
      }
      EXPECT_LE(after.opened, after.parts);
    }
    EXPECT_TRUE(reached) << "the level change writes more than " << kMaxSaves << " files";
    EXPECT_GT(repaired, 0);
    std::printf("level %d: ended after each of %d saves\n", level, saves - 2);
    std::filesystem::remove_all(saved);
    tb::SetAfterWriteHook({});
  }
};

TEST_F(LevelChangeKillTest, ASecondLevelEndedAfterAnySaveStartsFair) { KillAfterEverySave(2, 3); }

// The last template: the order is rebuilt, and its file is written too.
TEST_F(LevelChangeKillTest, TheLastLevelEndedAfterAnySaveStartsFair) { KillAfterEverySave(kLevels, 1); }

}  // namespace
}  // namespace leveltest
