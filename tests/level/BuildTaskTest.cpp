// The build task on the game's own level templates, booted through the real
// scenes and driven through the HUD's actions, the merge board's drop rule
// and the platform's pointer: taps and speeds, income and boosters, pieces,
// collections and installs, the gem bonus, completion, rewards and shops,
// the daily bonus, tutorials and their masks, and what is left behind when
// a level ends early.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfMergeSpotBase.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using Task = QZTaskMyGameBaseClickAndInstall;
using Piece = DescriptorElement::QZBlockPieceType;
using Reward = QZRewardElement::QZRewardMainType;
using Item = DescriptorElement::QZShopItem;

void WriteTemplate(const std::filesystem::path& file, const std::string& name, const std::string& type) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << tb::Json{{"name", name}, {"components", {{{"type", type}}}}}.dump(1);
}

// The game's content with the interface bases standing in for the windows and hints.
const std::filesystem::path& BuildContent() {
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    std::filesystem::copy(GameContent(), folder.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path prefabs = folder.path() / "Prefabs";
    for (const auto& [path, type] : {std::pair{"UI/QZPfUIWindowShop", "QZPfUIWindowShopBase"},
                                     {"UI/QZPfUIWindowBoosterShop", "QZPfUIWindowBoosterShopBase"},
                                     {"UI/QZPfUIPopupMiddleBonus", "QZPfUIPopupMiddleBonusBase"},
                                     {"UI/QZPfUIImageGuide", "QZPfUIImageGuideBase"},
                                     {"UI/QZPfUIShowOfflineEarning", "QZPfUIShowOfflineEarningBase"},
                                     {"Tutorial/QZPfUITutorialTapFast", "QZPfUITutorialTapBase"},
                                     {"Tutorial/QZPfUITutorialDragAndDropBlock", "QZPfUITutorialDragAndDropBase"},
                                     {"Tutorial/QZPfUITutorialReverseMask", "QZPfUITutorialReverseMaskBase"}}) {
      const std::string name = std::filesystem::path(path).filename().string();
      WriteTemplate(prefabs / (std::string(path) + ".json"), name, type);
    }
    return true;
  }();
  (void)filled;
  return folder.path();
}

// Writes of one save file, seen as a new file identity after each atomic replace.
class WriteCounter {
 public:
  explicit WriteCounter(std::string path) : path_(std::move(path)) { last_ = Identity(); }
  void Poll() {
    const auto now = Identity();
    if (now != last_) ++writes;
    last_ = now;
  }
  int writes = 0;

 private:
  std::pair<ino_t, long> Identity() const {
    struct stat s {};
    if (stat(path_.c_str(), &s) != 0) return {0, 0};
    return {s.st_ino, s.st_mtim.tv_nsec};
  }
  std::string path_;
  std::pair<ino_t, long> last_;
};

class BuildTaskTest : public LevelTest {
 protected:
  BuildTaskTest() : LevelTest(BuildContent(), false) {}

  void SetUp() override {
    GameState::TimeScaleForCurrentTap = 1.0f;
    ASSERT_TRUE(Boot());
  }

  // Boots the game to a running build level; false when none runs within 10 s.
  bool Boot() {
    if (!engine->LoadSceneNow("scene_splash")) return false;
    return WaitForLevel();
  }
  bool WaitForLevel() {
    task = nullptr;
    for (int frame = 0; frame < 640; ++frame) {
      Step(1);
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
      task = level ? level->object()->GetComponentInChildren<Task>() : nullptr;
      if (task && task->IsTaskStarted()) return true;
    }
    return false;
  }
  ArchiveManager& archive() { return *Managers::Instance()->Archive(); }
  ArchiveItems& items() { return archive().Items(); }
  ArchiveStatus& status() { return archive().Status(); }
  QZPfUIMenuPlayingBase& hud() { return *task->MenuPlaying(); }
  QZPfMergeBoard& board() { return *task->Map()->MergeBoard(); }
  ControllerGame& controller() { return *UmbGlobal::GetControllerGame(); }
  void StepSeconds(double seconds, double dt = kFrame64) { Step(static_cast<int>(std::lround(seconds / dt)), dt); }

  int PiecesOf(Piece level) { return status().GetRetainedBlockPieceCount(level); }
  // Merges the pieces at two board positions through the board's drop rule.
  void Merge(int from, int to) { board()._OnMergeDropComplete(board().SpotAt(from), board().SpotAt(to)); }
  // Two positions holding `level`; false when the board has fewer.
  bool PairOf(Piece level, int& a, int& b) {
    a = b = -1;
    for (const auto& [position, piece] : status().GetAllRetainedBlockPiece()) {
      if (piece != level) continue;
      (a < 0 ? a : b) = position;
      if (b >= 0) return true;
    }
    return false;
  }

  tb::Vec2 ScreenOf(const tb::Vec3& world) const {
    const tb::Vec3 s = tb::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Drags one waiting copy onto its place with the pointer.
  void InstallOne() {
    const auto copies = task->CopiesToInstall();
    ASSERT_FALSE(copies.empty());
    QZBlockPartBase* copy = copies.front().Get();
    QZBlockPartBase* place = task->PlaceOf(copy);
    ASSERT_NE(place, nullptr);
    const tb::Vec2 from = ScreenOf(copy->GetRigidPosition());
    const tb::Vec2 to = ScreenOf(place->GetRigidPosition());
    Input().Press(from);
    Step(1);
    for (int k = 1; k <= 4; ++k) {
      Input().Move(from + (to - from) * (static_cast<float>(k) / 4.0f));
      Step(1);
    }
    Input().Release(to);
    Step(1);
  }
  // One decision of a player who wants the current goal: merge a spare pair
  // below the highest level wanted, else buy a piece. False when stuck.
  bool WorkTowardsGoal() {
    const Task::PieceGoal* goal = task->CurrentGoal();
    if (!goal) return false;
    int highest = 0;
    for (const auto& [level, count] : *goal) highest = std::max(highest, static_cast<int>(level));
    for (int level = 1; level < highest; ++level) {
      const Piece p = static_cast<Piece>(level);
      const int* need = goal->Find(p);
      int a = 0, b = 0;
      if (PiecesOf(p) - (need ? *need : 0) >= 2 && PairOf(p, a, b)) {
        Merge(a, b);
        return true;
      }
    }
    if (!task->CanBuyPiece()) return false;
    hud().OnButtonAddBlockByMoney();
    return true;
  }
  // Plays the level to the end of its figure; the seconds it took, or -1.
  double PlayFigure(double limit = 240.0) {
    double t = 0.0;
    while (t < limit && !task->IsCompleting()) {
      if (task->IsWaitingForInstall() && !task->IsCollectionPending() && !task->CopiesToInstall().empty()) {
        StepSeconds(0.5);  // the copies land
        InstallOne();
        t += 0.5 + 6 * kFrame64;
        continue;
      }
      if (!task->IsCollectionPending() && !task->IsWaitingForInstall()) WorkTowardsGoal();
      Step(4);
      t += 4 * kFrame64;
    }
    if (!task->IsCompleting()) {
      const Task::PieceGoal* goal = task->CurrentGoal();
      std::string board;
      for (const auto& [position, piece] : status().GetAllRetainedBlockPiece())
        board += std::to_string(position) + ":" + std::to_string(static_cast<int>(piece)) + " ";
      std::string wanted;
      if (goal)
        for (const auto& [level, count] : *goal)
          wanted += std::to_string(static_cast<int>(level)) + "x" + std::to_string(count) + " ";
      ADD_FAILURE() << "stuck: goal " << wanted << "board " << board << "waiting " << task->IsWaitingForInstall()
                    << " copies " << task->CopiesToInstall().size() << " money " << items().Money() << " total "
                    << task->Map()->GetTotalBlockPartCount() << " pending " << task->IsCollectionPending()
                    << " created " << status().BlockPartCreated << " ready " << status().IsNextPartReady << " scale "
                    << tb::Time::timeScale() << " gsTotal " << GameState::CurrentLevelTotalBlockPartCount << " state "
                    << static_cast<int>(GameState::gameState);
    }
    return task->IsCompleting() ? t : -1.0;
  }

  Task* task = nullptr;
};

TEST_F(BuildTaskTest, AWholeLevelPlaysFromTheFirstPieceToTheOwnedFigure) {
  items().SetMoney(1e6f);
  const int total = task->Map()->GetTotalBlockPartCount();
  ASSERT_GT(total, 0);
  EXPECT_EQ(GameState::CurrentLevelTotalBlockPartCount, total);
  EXPECT_EQ(controller().UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
  EXPECT_TRUE(hud().OnButtonAddBlockByMoney);
  const auto figure = task->Map()->GetCurrentBlockType();

  ASSERT_GE(PlayFigure(), 0.0) << "stuck at step " << status().OpenedBlockPartCount;
  EXPECT_EQ(status().OpenedBlockPartCount, total);
  EXPECT_GE(items().Gem(), 1);
  EXPECT_TRUE(status().IsLevelGemBonusExist(0, 0));
  // The finish action, then 1 s, then the task completes and the level passes.
  for (int i = 0; i < 64 * 30 && GameState::gameState != GameState::State::PassLevel; ++i) Step(1);
  EXPECT_EQ(GameState::gameState, GameState::State::PassLevel);
  EXPECT_GE(items().FindRetainedBlock(figure), 0);
  EXPECT_EQ(status().LastOpenedBlockType, figure);
  EXPECT_EQ(archive().GalleryIncome().GetGalleryIncomeBlockCount(), 1);
  EXPECT_EQ(GameState::GameResultBlockType, figure);
  EXPECT_FALSE(hud().OnButtonAddBlockByMoney);  // nothing points at the finished task
}

}  // namespace
}  // namespace leveltest
