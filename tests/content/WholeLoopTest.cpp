// The whole game from a fresh data folder: the automatic player clears every
// level template in order through the real frame loop, each from the piece
// base level the game has when it gets there, and every step's goal of each
// level fits the board at that base level. A level that cannot be finished
// is named with the step and goal that block it. The next run of the order
// starts with as many objects as the first did: nothing a level made is left
// behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameState.h"
#include "level/AutoPlayer.h"
#include "level/BoardPlan.h"
#include "level/ControllerGame.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "managers/LevelManager.h"
#include "managers/Managers.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace {

// Big steps keep the sanitizer build quick; every timer of the loop is
// longer than a frame at this rate. The engine's invariants are checked
// every few hundred frames, not after each one.
constexpr double kFrame = 1.0 / 20;
constexpr long long kValidateEvery = 300;

// Every step's goal of the level now playing, at the base level it starts with.
void CheckGoalsFit(const QZLevelMapBase& level) {
  const auto* field = level.object()->GetComponentInChildren<QZPfEnvironmentBase>();
  ASSERT_TRUE(field && field->BlockBuilder() && field->MergeBoard()) << level.object()->name();
  const std::string path = Managers::Instance()->Level()->GetPathOfCurrentPlayingLevel();
  const int base = Managers::Instance()->Archive()->Status().BlockPieceBaseLevel;
  const int purchase = std::min(base + 1, BoardPlan::kMaxLevel);
  const int places = static_cast<int>(field->MergeBoard()->ValidSpots().size());
  const int total = field->GetTotalBlockPartCount();
  for (int step = 0; step < total; ++step) {
    const BoardPlan::Goal goal = BoardPlan::From(field->BlockBuilder()->GetNextBlockPartGoal(step, total));
    const int needed = BoardPlan::PlacesNeeded(goal, purchase);
    EXPECT_TRUE(needed >= 1 && needed <= places)
        << path << ": step " << step + 1 << " of " << total << ", goal " << BoardPlan::Describe(goal)
        << " at base level " << base
        << (needed < 0 ? " asks for a level below the one bought"
                       : " needs " + std::to_string(needed) + " places, the board has " + std::to_string(places));
  }
}

// Objects outside the manager hub, whose pools grow as the piece base level
// rises.
std::size_t ObjectsOutsideTheHub(const tb::Engine& engine) {
  const std::size_t all = engine.FindObjectsOfType<tb::Transform>(true).size();
  const Managers* hub = Managers::Instance();
  return all - (hub ? hub->object()->GetComponentsInChildren<tb::Transform>(true).size() : 0);
}

// The game saves on every money tick: a memory file system, where there is
// one, keeps the run from waiting on the disk.
class MemoryDataFolder {
 public:
  MemoryDataFolder() {
    if (!std::filesystem::is_directory("/dev/shm")) return;
    folder_ = std::filesystem::path("/dev/shm") / ("tb-wholeloop-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
  }
  ~MemoryDataFolder() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

TEST(WholeLoopContent, EveryLevelIsClearedFromAFreshDataFolder) {
  archivetest::ArchiveEnvironment data;
  MemoryDataFolder memory;
  tb::Engine engine;
  tb::LogCapture log;
  ASSERT_TRUE(engine.LoadSceneNow("scene_splash"));
  const std::size_t cycle = DescriptorElement::GetAllBlockTypes().size();
  AutoPlayer::Options options;
  options.levels = static_cast<int>(cycle) + 1;  // on to the start of the next run of the order
  AutoPlayer player(options);
  const auto started = std::chrono::steady_clock::now();
  tb::Handle<QZLevelMapBase> checked;
  std::vector<std::size_t> objects;  // at the start of each level
  // At most the stuck limit per level, and then some.
  const long long frameLimit = static_cast<long long>(13 * 700 / kFrame);
  for (long long frame = 0; frame < frameLimit && objects.size() <= cycle; ++frame) {
    player.Frame(engine);
    engine.Step(kFrame);
    if (frame % kValidateEvery == 0) {
      ASSERT_TRUE(tb::testing::EngineIsValid(engine)) << "frame " << frame;
    }
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
    if (level && level != checked.Get() && GameState::gameState == GameState::State::Playing) {
      checked = level;
      objects.push_back(ObjectsOutsideTheHub(engine));
      CheckGoalsFit(*level);
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_FALSE(player.stuck()) << player.stuckReason();
  ASSERT_EQ(player.results().size(), 12u) << player.stuckReason();
  const auto figures = DescriptorElement::GetAllBlockTypes();
  for (std::size_t i = 0; i < player.results().size(); ++i) {
    const AutoPlayer::LevelResult& r = player.results()[i];
    EXPECT_EQ(r.level, static_cast<int>(i) + 1);
    EXPECT_EQ(r.figure, DescriptorElement::BlockNameOf(figures[i]));
    EXPECT_GT(r.parts, 0) << AutoPlayer::Line(r);
    std::printf("%s\n", AutoPlayer::Line(r).c_str());
  }
  EXPECT_EQ(Managers::Instance()->Archive()->Items().GetRetainedBlockCount(), 12);
  ASSERT_EQ(objects.size(), cycle + 1);
  EXPECT_EQ(objects[cycle], objects[0]) << "objects outside the hub at the start of levels 1 and " << cycle + 1;
  std::printf("12 levels in %.1f s of wall time\n", wall);
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Count(tb::LogLevel::Error) ? log.Entries()[0].text : "");
}

}  // namespace
