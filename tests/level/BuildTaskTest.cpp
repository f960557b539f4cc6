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
#include <functional>
#include <iterator>

#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "blocks/QZPfMergeSpotBase.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbNumberBalancing.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "level/QZPfUIWindowBoosterShopBase.h"
#include "level/QZPfUIWindowShopBase.h"
#include "level/QZPfUIWindowShopButtonBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "level/QZTaskMyGameBaseShowBlockFinish.h"
#include "level/ScreenDump.h"
#include "managers/QZSceneManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/level/LevelTestSupport.h"
#include "ui/QZPfUIMenuPlaying.h"

namespace leveltest {
namespace {

using Task = QZTaskMyGameBaseClickAndInstall;
using Piece = DescriptorElement::QZBlockPieceType;
using Reward = QZRewardElement::QZRewardMainType;
using Item = DescriptorElement::QZShopItem;

// An ad facade whose rewarded video is loaded on request and reports when the test says.
class ScriptedAD : public ADManagerBase {
 public:
  bool IsRewardLoaded() override { return loaded; }
  bool ShowInterstitial() override {
    // Counted even though the call reports that nothing was shown, so tests can check when the
    // game asks for an interstitial.
    ++interstitials;
    return false;
  }
  bool ShowRewardVideo(const std::string& placeName, QZRewardMainType main, QZRewardSubType sub, float value,
                       RewardCallback onComplete) override {
    placements.push_back(placeName);
    // Captures by value because the parameters are gone once this call returns, while the report
    // comes at Deliver(). A second request before that replaces the first.
    pending = [=] { onComplete(true, true, main, sub, value); };
    return true;
  }
  void Deliver() {
    // The callback is taken out and the slot cleared before it runs. A second Deliver() then does
    // nothing, and a video requested from inside the callback is kept for the next one.
    auto call = std::move(pending);
    pending = nullptr;
    if (call) call();
  }
  // Starts false, so a test without tickets has to set it before a video can be shown.
  bool loaded = false;
  int interstitials = 0;
  std::vector<std::string> placements;
  std::function<void()> pending;
};
// Makes the type known by name, which is how the Managers.json rewritten in BuildContent() refers
// to it.
REGISTER_COMPONENT(ScriptedAD);

void WriteTemplate(const std::filesystem::path& file, const std::string& name, const std::string& type) {
  // The folder may not exist in the copied content. A template already at that path is overwritten
  // by one holding a single component.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << tb::Json{{"name", name}, {"components", {{{"type", type}}}}}.dump(1);
}

// The game's content with the interface bases standing in for the windows and hints.
const std::filesystem::path& BuildContent() {
  // Both statics are set up once, on the first call, and the folder must come first because the
  // filling lambda uses it. Tests in the same process share the result, so a test that edited
  // these files would affect the ones after it.
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    // Works on a full copy, so the edits below leave the game's own content alone.
    std::filesystem::copy(GameContent(), folder.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path prefabs = folder.path() / "Prefabs";
    {
      // The file is read and parsed completely before it is opened for writing further down, since
      // opening it for output empties it.
      tb::Json hub = tb::Json::parse(std::ifstream(prefabs / "Managers.json"));
      for (tb::Json& component : hub["components"])
        if (component["type"] == "ADManagerStandIn") component = {{"type", "ScriptedAD"}};
      std::ofstream(prefabs / "Managers.json") << hub.dump(1);
    }
    // Pairs of template path and component type. "UI/QZPfUIWindowShop" becomes
    // Prefabs/UI/QZPfUIWindowShop.json with the name QZPfUIWindowShop, so the game still finds its
    // prefab by the usual path and gets the base class.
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

// The same with the finished-figure task on the first two levels: the first
// shows its figure 3 s with confetti, the second at once without.
const std::filesystem::path& FinishContent() {
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    // Starts from BuildContent(), so the scripted ads and the interface bases are in place here as
    // well.
    std::filesystem::copy(BuildContent(), folder.path(), std::filesystem::copy_options::recursive);
    // Has to match the level file's text character for character. If the spelling there changes,
    // find() returns npos and replace() throws, so the old task cannot slip through unnoticed.
    const std::string from = "\"type\": \"QZTaskMyGameBaseClickAndInstall\",";
    for (const auto& [level, extra] :
         {std::pair{"Levels/Level1.json", ""},
          {"Levels/Level2.json", " \"_durationShowFinish\": 0, \"_showSuccessEffect\": false,"}}) {
      std::ifstream in(folder.path() / level);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The extra fields go right after the type. Level 1 gets none and so runs on the task's
      // defaults.
      text.replace(text.find(from), from.size(), "\"type\": \"QZTaskMyGameBaseShowBlockFinish\"," + std::string(extra));
      std::ofstream(folder.path() / level) << text;
    }
    return true;
  }();
  (void)filled;
  return folder.path();
}

// Writes of one save file, seen as a new file identity after each atomic replace.
class WriteCounter {
 public:
  // Takes the current identity at once, so a file that already exists is not counted as a write.
  explicit WriteCounter(std::string path) : path_(std::move(path)) { last_ = Identity(); }
  void Poll() {
    const auto now = Identity();
    // Two writes between polls count as one, so the caller polls after each frame.
    if (now != last_) ++writes;
    last_ = now;
  }
  int writes = 0;

 private:
  std::pair<ino_t, long> Identity() const {
    struct stat s {};
    // A missing file reads as {0, 0}, which makes its first appearance count as a write.
    if (stat(path_.c_str(), &s) != 0) return {0, 0};
    // The inode changes when a new file replaces the old one. The nanoseconds of the modification
    // time tell two files apart when the system hands out the same inode again.
    return {s.st_ino, s.st_mtim.tv_nsec};
  }
  std::string path_;
  std::pair<ino_t, long> last_;
};

// Each test starts with a build level running and `task` pointing at it. The helpers change the
// saved state, play through the HUD and the pointer, or replay the level.
class BuildTaskTest : public LevelTest {
 protected:
  BuildTaskTest() : LevelTest(BuildContent(), false) {}

  void SetUp() override {
    ASSERT_TRUE(Boot());
    // Proves that the edited hub was loaded. ad() dereferences the same cast without a check of
    // its own.
    ASSERT_NE(dynamic_cast<ScriptedAD*>(Managers::Instance()->AD()), nullptr)
        << "the hub carries no ad facade to script";
  }

  // Boots the game to a running build level; false when none runs within 10 s.
  bool Boot() {
    if (!engine->LoadSceneNow("scene_splash")) return false;
    return WaitForLevel();
  }
  bool WaitForLevel() {
    // Cleared first, so a failed wait cannot leave the pointer on a task of the previous level.
    task = nullptr;
    // 640 frames of 1/64 s are the 10 s limit.
    for (int frame = 0; frame < 640; ++frame) {
      Step(1);
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
      task = level ? level->object()->GetComponentInChildren<Task>() : nullptr;
      // The task exists some frames before it starts, so finding it is not enough. On a timeout
      // `task` may still point at one that has not started.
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
  // Rounds to whole frames: 0.3 s is 19.2 frames and steps 19, while 0.4 s is 25.6 and steps 26.
  // Tests near an edge depend on this.
  void StepSeconds(double seconds, double dt = kFrame64) { Step(static_cast<int>(std::lround(seconds / dt)), dt); }

  int PiecesOf(Piece level) { return status().GetRetainedBlockPieceCount(level); }
  // Merges the pieces at two board positions through the board's drop rule.
  void Merge(int from, int to) { board()._OnMergeDropComplete(board().SpotAt(from), board().SpotAt(to)); }
  // Two positions holding `level`; false when the board has fewer.
  bool PairOf(Piece level, int& a, int& b) {
    // The positions are filled in the order found. With a single match the result is false but `a`
    // already holds that position, so use them only on true.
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
    // A failed assertion leaves just this helper, and the calling test carries on.
    ASSERT_FALSE(copies.empty());
    QZBlockPartBase* copy = copies.front().Get();
    QZBlockPartBase* place = task->PlaceOf(copy);
    ASSERT_NE(place, nullptr);
    // Both ends are taken before the press, so the path stays fixed while the copy follows the
    // pointer.
    const tb::Vec2 from = ScreenOf(copy->GetRigidPosition());
    const tb::Vec2 to = ScreenOf(place->GetRigidPosition());
    Input().Press(from);
    Step(1);
    // Four moves of a quarter of the way, one per frame. With the press and the release, an
    // install takes 6 frames.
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
    // Works from the lowest level up and leaves the highest wanted level unmerged. With goal {3:
    // 1, 1: 1}, three level 1 pieces leave two to spare and merge; two leave one to spare, so a
    // piece is bought instead.
    for (int level = 1; level < highest; ++level) {
      const Piece p = static_cast<Piece>(level);
      const int* need = goal->Find(p);
      int a = 0, b = 0;
      // A level missing from the goal needs none, so its whole stock is spare.
      if (PiecesOf(p) - (need ? *need : 0) >= 2 && PairOf(p, a, b)) {
        Merge(a, b);
        return true;
      }
    }
    // Nothing to merge and nothing to buy: the player can only wait, for instance for income.
    if (!task->CanBuyPiece()) return false;
    hud().OnButtonAddBlockByMoney();
    return true;
  }
  // Plays the level to the end of its figure; the seconds it took, or -1.
  double PlayFigure(double limit = 240.0) {
    double t = 0.0;
    while (t < limit && !task->IsCompleting()) {
      // Copies are dragged once the flown pieces are back. Until then the loop lets time pass and
      // makes no decision.
      if (task->IsWaitingForInstall() && !task->IsCollectionPending() && !task->CopiesToInstall().empty()) {
        StepSeconds(0.5);  // the copies land
        InstallOne();
        // Adds up simulated time: half a second for landing plus the 6 frames InstallOne() steps.
        t += 0.5 + 6 * kFrame64;
        continue;
      }
      if (!task->IsCollectionPending() && !task->IsWaitingForInstall()) WorkTowardsGoal();
      // One decision every 4 frames, which is 16 a second.
      Step(4);
      t += 4 * kFrame64;
    }
    // On a timeout the message carries the goal, the board and the flow's flags, because the state
    // is gone once the test ends.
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
                    << static_cast<int>(GameState::gameState.Get());
    }
    // A failed run gives -1, so callers check for a result of at least 0.
    return task->IsCompleting() ? t : -1.0;
  }

  ScriptedAD& ad() { return *dynamic_cast<ScriptedAD*>(Managers::Instance()->AD()); }
  // Replays the level (the HUD's retry) and waits for the new task to start.
  bool Retry() {
    controller().OnButtonRetry();
    // WaitForLevel() accepts whichever started task it finds, so one more frame passes between the
    // retry and the search.
    Step(1);
    return WaitForLevel();
  }
  // Restarts the level with `opened` steps already installed and an empty board.
  bool RestartAt(int opened) {
    // The saved state is changed first and the level replayed afterwards, because a new task takes
    // its steps and board from the save when it starts.
    status().OpenedBlockPartCount = opened;
    // Left set, this flag would make the new task bring back copies that had been promised.
    status().BlockPartCreated = false;
    // Walks a copy of the entries, since SetBlockPieceAt() changes the collection they come from.
    for (const auto& [position, piece] :
         std::vector(status().GetAllRetainedBlockPiece().begin(), status().GetAllRetainedBlockPiece().end()))
      status().SetBlockPieceAt(position, Piece::None);
    return Retry();
  }
  void SetGoal(std::initializer_list<std::pair<Piece, int>> wanted) {
    // Replaces the goal the level chose. The tests pass one Level12 piece when pieces must stay on
    // the board without setting off a collection.
    Task::PieceGoal goal;
    for (const auto& [level, count] : wanted) goal.Set(level, count);
    task->Map()->SetBlockPartGoal(goal, false);
  }
  // Plays until one more step is installed; false when that takes over a minute.
  bool InstallNextStep() {
    const int before = status().OpenedBlockPartCount;
    for (double t = 0.0; t < 60.0 && status().OpenedBlockPartCount == before;) {
      if (task->IsWaitingForInstall() && !task->IsCollectionPending() && !task->CopiesToInstall().empty()) {
        StepSeconds(0.5);
        InstallOne();
        // Half a second of landing and 6 frames of dragging come to 0.594 s, rounded up to 0.6.
        t += 0.6;
        continue;
      }
      if (!task->IsCollectionPending() && !task->IsWaitingForInstall()) WorkTowardsGoal();
      Step(4);
      t += 4 * kFrame64;
    }
    // Asks for exactly one more step, so opening two at once fails as well as opening none.
    return status().OpenedBlockPartCount == before + 1;
  }
  int Masks() { return static_cast<int>(engine->FindObjectsOfType<QZPfUITutorialReverseMaskBase>().size()); }

  // A plain pointer, valid until the level or scene goes away. After a retry, a skip or a scene
  // change it must be refreshed with WaitForLevel() before use.
  Task* task = nullptr;
};

TEST_F(BuildTaskTest, AWholeLevelPlaysFromTheFirstPieceToTheOwnedFigure) {
  // Enough money that the purchases do not have to wait for income.
  items().SetMoney(1e6f);
  const int total = task->Map()->GetTotalBlockPartCount();
  ASSERT_GT(total, 0);
  EXPECT_EQ(GameState::CurrentLevelTotalBlockPartCount, total);
  EXPECT_EQ(controller().UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
  EXPECT_TRUE(hud().OnButtonAddBlockByMoney);
  // Remembered before playing, since the checks at the end compare the collection and the result
  // with this figure.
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

TEST_F(BuildTaskTest, ATapHoldsTheFastScaleForHalfASecondAfterTheLastTap) {
  Step(40);  // whatever the start did has settled
  task->TapHandler()->OnTap(tb::Vec3(0.0f));
  EXPECT_FLOAT_EQ(GameState::TimeScaleForCurrentTap, 5.0f);
  StepSeconds(0.3);
  task->TapHandler()->OnTap(tb::Vec3(0.0f));
  int framesFast = 0;
  // 19 frames have passed since the first tap. A hold counted from there would end after 13 more,
  // so 32 shows that the second tap starts it afresh.
  while (GameState::TimeScaleForCurrentTap == 5.0f && framesFast < 200) {
    Step(1);
    ++framesFast;
  }
  EXPECT_EQ(framesFast, 32);  // the first frame at 0.5 s after the second tap
  EXPECT_FLOAT_EQ(GameState::TimeScaleForCurrentTap, 1.0f);

  // The speed handed to the figure: the tap scale, doubled by the speed-up booster.
  struct Case {
    bool speedUp, tap;
    float speed;
  };
  for (const Case c : {Case{false, false, 1.0f}, {false, true, 5.0f}, {true, false, 2.0f}, {true, true, 10.0f}}) {
    SCOPED_TRACE(testing::Message() << c.speedUp << c.tap);
    archive().BoosterStatus().BoosterSpeedUpRemainedTime = c.speedUp ? 30.0f : 0.0f;
    // Longer than the half second a tap lasts, so the previous row's tap has worn off before this
    // one is measured.
    StepSeconds(0.6);
    if (c.tap) task->TapHandler()->OnTap(tb::Vec3(0.0f));
    EXPECT_FLOAT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), c.speed);
  }
  // A tap while the tap handler is off does nothing.
  archive().BoosterStatus().BoosterSpeedUpRemainedTime = 0.0f;
  StepSeconds(0.6);
  task->TapHandler()->SetEnabled(false);
  // Calls the task directly, past the disabled handler, so the check has to be made by the task
  // itself.
  task->_OnTap(tb::Vec3(0.0f));
  EXPECT_FLOAT_EQ(GameState::TimeScaleForCurrentTap, 1.0f);
}

TEST_F(BuildTaskTest, ASwipeTurnsTheFigureAndTheTargetPictureOpensOnce) {
  QZPfBlockBuilderBase* figure = task->Map()->BlockBuilder();
  const float y = figure->GetLocalEulerAngle().y;
  task->SwipeHandler()->OnSwipe(false, 1.0f, 1.0f);  // not touched: nothing
  EXPECT_NEAR(figure->GetLocalEulerAngle().y, y, 1e-3f);
  task->SwipeHandler()->OnSwipe(true, 0.25f, 0.5f);
  // Compares angles modulo 360: starting at 10 degrees, the turn may read 355 or -5, and both
  // leave a remainder of 0.
  EXPECT_NEAR(std::remainder(figure->GetLocalEulerAngle().y - (y - 15.0f), 360.0f), 0.0f, 1e-3f);

  hud().OnButtonLevelProgressItem(nullptr);
  QZPfUIImageGuideBase* guide = task->GuideImage();
  ASSERT_NE(guide, nullptr);
  // The second click finds the picture already open and must not create another.
  hud().OnButtonLevelProgressItem(nullptr);
  EXPECT_EQ(engine->FindObjectsOfType<QZPfUIImageGuideBase>().size(), 1u);
  guide->OnClose();
  EXPECT_EQ(task->GuideImage(), nullptr);
}

TEST_F(BuildTaskTest, TheIncomeUpgradeTakesExactlyItsCostAndStopsAtTheTopLevel) {
  const int interstitials = ad().interstitials;
  struct Case {
    int level;
    float moneyOverCost;
    bool upgraded;
  };
  // The same level 5 is tried with the exact cost, with 10 over and with 0.01 short. At level 1000
  // even 1e9 buys nothing.
  for (const Case c :
       {Case{1, 0.0f, true}, {5, 0.0f, true}, {5, 10.0f, true}, {5, -0.01f, false}, {1000, 1e9f, false}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.moneyOverCost);
    items().UpgradeLevelIncome = c.level;
    const float cost = task->IncomeUpgradeCost();
    // For the top level the amount is set directly instead of being added to the cost.
    items().SetMoney(c.level >= 1000 ? c.moneyOverCost : cost + c.moneyOverCost);
    // Read back after setting, so the comparison starts from the value really stored as a float.
    const float before = items().Money();
    hud().OnButtonIncomeByMoney();
    EXPECT_EQ(items().UpgradeLevelIncome, c.upgraded ? c.level + 1 : c.level);
    EXPECT_FLOAT_EQ(items().Money(), c.upgraded ? before - cost : before);
  }
  // Each money tick pays 1 + 0.2 (level - 1).
  for (const auto& [level, gain] : {std::pair{1, 1.0f}, {6, 2.0f}}) {
    items().UpgradeLevelIncome = level;
    items().SetMoney(0.0f);
    task->_OnFireMoneyEvent();
    EXPECT_FLOAT_EQ(items().Money(), gain);
  }
  EXPECT_EQ(ad().interstitials, interstitials);  // interstitials come with the bonuses instead
}

TEST_F(BuildTaskTest, BoostersUsedTwiceAddUpCountDownAndSaveAboutOnceASecond) {
  items().BoosterAutoTap = 2;
  items().BoosterSpeedUp = 1;
  hud().OnButtonBoosterAutoTap();
  hud().OnButtonBoosterAutoTap();
  hud().OnButtonBoosterAutoTap();  // none left: refused
  EXPECT_FLOAT_EQ(archive().BoosterStatus().BoosterAutoTapRemainedTime, 120.0f);
  EXPECT_EQ(items().BoosterAutoTap, 0);
  hud().OnButtonBoosterSpeedUp();
  EXPECT_EQ(items().BoosterSpeedUp, 0);

  // The auto-tap booster keeps the fast scale at the end of every frame.
  WriteCounter writes(UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveBoosterStatus));
  // Polls on each of the 192 frames, because the counter sees only that the file changed since the
  // last look.
  for (int frame = 0; frame < 64 * 3; ++frame) {
    Step(1);
    writes.Poll();
    ASSERT_FLOAT_EQ(GameState::TimeScaleForCurrentTap, 5.0f);
  }
  EXPECT_NEAR(archive().BoosterStatus().BoosterAutoTapRemainedTime, 117.0f, 1e-3f);
  EXPECT_GE(writes.writes, 2);
  EXPECT_LE(writes.writes, 4);  // a whole second passed three times, not 192 frames

  // Running out mid-frame: exactly 0, saved, and the speed back to normal in that frame.
  archive().BoosterStatus().BoosterSpeedUpRemainedTime = 0.5f * static_cast<float>(kFrame64);
  // Half a frame is left, so this booster ends inside the next step. The other one is cleared so
  // that it no longer holds the fast scale.
  archive().BoosterStatus().BoosterAutoTapRemainedTime = 0.0f;
  // Also outlasts the half second for which the last automatic tap keeps the speed up.
  StepSeconds(0.6);
  writes.Poll();
  EXPECT_EQ(archive().BoosterStatus().BoosterSpeedUpRemainedTime, 0.0f);
  EXPECT_FLOAT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), 1.0f);
  ArchiveBoosterStatus reread;
  // Loads the file into a fresh object to show that the zero was written to disk and is not just
  // in memory.
  ASSERT_TRUE(reread.Load(UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveBoosterStatus)));
  EXPECT_EQ(reread.BoosterSpeedUpRemainedTime, 0.0f);
  EXPECT_EQ(reread.BoosterAutoTapRemainedTime, 0.0f);
}

TEST_F(BuildTaskTest, BoosterShopSellsForGemsAndSaysWhenThereAreTooFew) {
  hud().OnButtonBoosterAddAutoTap();
  QZPfUIWindowBoosterShopBase* shop = task->WindowBoosterShop();
  ASSERT_NE(shop, nullptr);
  hud().OnButtonBoosterAddSpeedUp();
  EXPECT_EQ(task->WindowBoosterShop(), shop);  // one at a time
  // Five gems pay for one auto-tap booster at 3 and leave 2, which is below the price of the
  // other.
  items().SetGem(5);
  shop->OnButtonBuyBoosterAutoTap();
  EXPECT_EQ(items().BoosterAutoTap, 1);
  EXPECT_EQ(items().Gem(), 2);
  EXPECT_FLOAT_EQ(archive().BoosterStatus().BoosterAutoTapRemainedTime, 0.0f);  // bought, not started
  shop->OnButtonBuyBoosterSpeedUp();                                            // 2 gems: refused
  EXPECT_EQ(items().BoosterSpeedUp, 0);
  EXPECT_EQ(items().Gem(), 2);
  shop->OnWindowExit();
  EXPECT_EQ(task->WindowBoosterShop(), nullptr);
}

TEST_F(BuildTaskTest, AFullBoardTakesNoPieceAndChargesNothing) {
  SetGoal({{Piece::Level12, 1}});  // never covered here
  items().SetMoney(1e6f);
  // Four purchases fill the four spots.
  for (int i = 0; i < 4; ++i) hud().OnButtonAddBlockByMoney();
  EXPECT_EQ(status().GetAllRetainedBlockPieceCount(), 4);
  EXPECT_EQ(status().NumberOfBlockPieceCreated, 4);
  const float money = items().Money();
  hud().OnButtonAddBlockByMoney();
  // The reward route must respect a full board just like the button that takes money.
  task->_OnRewardVideoComplete(true, true, Reward::AddBlockPiece, QZRewardElement::QZRewardSubType::None, 0.0f);
  EXPECT_EQ(status().GetAllRetainedBlockPieceCount(), 4);
  EXPECT_FLOAT_EQ(items().Money(), money);
  EXPECT_FALSE(task->CanBuyPiece());
}

TEST_F(BuildTaskTest, ACollectionTakesExactlyTheGoalAndRunsOnItsTimings) {
  // The three pieces are placed under a goal they cannot cover, because adding a piece that covers
  // the goal starts a collection at once.
  SetGoal({{Piece::Level12, 1}});
  for (int i = 0; i < 3; ++i) task->_AddBlockPiece(Piece::Level1, true);
  ASSERT_EQ(PiecesOf(Piece::Level1), 3);
  // Two of the three pieces are wanted, so the one left over shows that no more than the goal is
  // taken.
  SetGoal({{Piece::Level1, 2}});
  task->_TryAddSubSetBlockAutomatically();
  // At once: two pieces leave the board and the copies are promised.
  EXPECT_EQ(PiecesOf(Piece::Level1), 1);
  EXPECT_TRUE(status().BlockPartCreated);
  EXPECT_TRUE(task->IsWaitingForInstall());
  task->_TryAddSubSetBlockAutomatically();  // a second collection cannot start
  EXPECT_EQ(PiecesOf(Piece::Level1), 1);
  // Counts from the start of the collection: 0.7 s is 44.8 frames, so the copies appear on the
  // 45th.
  int frames = 0;
  while (task->CopiesToInstall().empty() && frames < 200) {
    Step(1);
    ++frames;
  }
  // 0.5 s on the board's edge, then 0.2 s of the 0.25 s flight: the copies.
  EXPECT_EQ(frames, 32 + 13);
  EXPECT_TRUE(status().IsNextPartReady);
  EXPECT_TRUE(task->IsCollectionPending());
  // 10 frames are 0.156 s, just past the 0.15 s the pieces still need.
  Step(10);  // the flown pieces go back to their pool 0.15 s later
  EXPECT_FALSE(task->IsCollectionPending());
  EXPECT_EQ(board().GetEmptySlotPosition() >= 0, true);
}

TEST_F(BuildTaskTest, CopiesInstalledOneByOneRevealTheStepAndMoveToTheNextGoal) {
  SetGoal({{Piece::Level1, 1}});
  // This piece covers the goal, so adding it starts the collection without a separate call.
  task->_AddBlockPiece(Piece::Level1, true);
  // Longer than the 0.7 s until the copies appear and the 0.15 s until the flown pieces are back,
  // so a drag can begin.
  StepSeconds(1.0);
  const auto copies = task->CopiesToInstall();
  ASSERT_FALSE(copies.empty());
  const int before = status().OpenedBlockPartCount;
  // Installs every copy but the last. A step may need several, and it must not count as opened
  // before they are all in place.
  for (std::size_t i = 0; i + 1 < copies.size(); ++i) {
    InstallOne();
    EXPECT_EQ(status().OpenedBlockPartCount, before);
  }
  InstallOne();
  EXPECT_EQ(status().OpenedBlockPartCount, before + 1);
  EXPECT_FALSE(status().BlockPartCreated);
  EXPECT_FALSE(status().IsNextPartReady);
  EXPECT_FALSE(task->IsWaitingForInstall());
  ASSERT_NE(task->CurrentGoal(), nullptr);
  EXPECT_TRUE(task->SwipeHandler()->GetEnabled());  // every drag that began has ended
}

TEST_F(BuildTaskTest, TheLastStepLeavesACoveredGoalOnTheBoardAndCompletesOnce) {
  const int total = task->Map()->GetTotalBlockPartCount();
  // One step is left, so the install below is the one that finishes the figure.
  ASSERT_TRUE(RestartAt(total - 1));
  EXPECT_EQ(task->Map()->BlockBuilder()->CurrentShowingPartCount(), total - 1);  // restored at once
  SetGoal({{Piece::Level1, 1}});
  task->_AddBlockPiece(Piece::Level1, true);
  ASSERT_TRUE(task->IsWaitingForInstall());
  task->_AddBlockPiece(Piece::Level1, true);  // covers the same goal again while the copies wait
  StepSeconds(1.0);
  while (!task->CopiesToInstall().empty()) InstallOne();
  EXPECT_EQ(status().OpenedBlockPartCount, total);
  EXPECT_TRUE(task->IsCompleting());
  // Gives a wrongly started collection time to show itself before the checks.
  StepSeconds(0.5);
  // No collection at 100 %: the piece stays and no copies are promised.
  EXPECT_EQ(PiecesOf(Piece::Level1), 1);
  EXPECT_FALSE(task->IsCollectionPending());
  EXPECT_FALSE(status().BlockPartCreated);
  // Waits for the figure's finish to end, for 30 s at most.
  for (int i = 0; i < 64 * 30 && GameState::gameState != GameState::State::PassLevel; ++i) Step(1);
  EXPECT_EQ(GameState::gameState, GameState::State::PassLevel);
}

TEST_F(BuildTaskTest, ACompleteFigureInTheSaveGoesStraightToItsFinish) {
  const int total = task->Map()->GetTotalBlockPartCount();
  // With nothing left to build, the wait may end without seeing the task as started, so having
  // found the task is enough.
  ASSERT_TRUE(RestartAt(total + 7) || task);  // a count beyond the figure is cut to it
  EXPECT_EQ(status().OpenedBlockPartCount, total);
  EXPECT_TRUE(task->IsCompleting());
  EXPECT_FALSE(task->TapHandler()->GetEnabled());
  for (int i = 0; i < 64 * 30 && GameState::gameState != GameState::State::PassLevel; ++i) Step(1);
  EXPECT_EQ(GameState::gameState, GameState::State::PassLevel);
}

TEST_F(BuildTaskTest, TheGemComesOnceALevelAtHalfTheFigureEvenAfterARestart) {
  const int total = task->Map()->GetTotalBlockPartCount();
  // Rounded up: a figure of 9 steps gives 5, and the restart at 4 puts the next install exactly on
  // it.
  const int half = (total + 1) / 2;
  ASSERT_TRUE(RestartAt(half - 1));
  items().SetMoney(1e6f);
  const int gems = items().Gem();
  ASSERT_TRUE(InstallNextStep());
  EXPECT_EQ(items().Gem(), gems + 1);
  EXPECT_TRUE(status().IsLevelGemBonusExist(0, 0));
  // The replay keeps the save and with it the mark that the gem was paid, so another step adds
  // none.
  ASSERT_TRUE(Retry());
  items().SetMoney(1e6f);
  ASSERT_TRUE(InstallNextStep());
  EXPECT_EQ(items().Gem(), gems + 1);
}

TEST_F(BuildTaskTest, ABoardFromTheSaveIsRestoredAndPiecesOffTheBoardAreDropped) {
  status().SetBlockPieceAt(0, Piece::Level2);
  status().SetBlockPieceAt(2, Piece::Level3);
  status().SetBlockPieceAt(77, Piece::Level1);          // no such spot
  status().SetBlockPieceAt(1, static_cast<Piece>(40));  // no such level
  SetGoal({{Piece::Level12, 1}});
  ASSERT_TRUE(Retry());
  // Of the four entries, the one at position 77 and the one with level 40 are dropped from the
  // save itself, not merely left undrawn.
  EXPECT_EQ(status().GetAllRetainedBlockPieceCount(), 2);
  EXPECT_EQ(PiecesOf(Piece::Level2), 1);
  EXPECT_EQ(PiecesOf(Piece::Level3), 1);
  ASSERT_NE(board().SpotAt(0), nullptr);
  ASSERT_NE(board().SpotAt(0)->GetBlockPiece(), nullptr);
  // Checks the piece object on the spot as well, since the counts above come from the saved state
  // alone.
  EXPECT_EQ(board().SpotAt(0)->GetBlockPiece()->BlockPieceType(), Piece::Level2);
}

TEST_F(BuildTaskTest, RewardsPayByTheirKindAndATicketIsSpentOnlyWhenTheyApply) {
  struct Case {
    Reward reward;
    float value;
    bool spendsTicket;
    // The amounts are changes from before the reward, not totals.
    int income, pieces, gems;
    float money, autoTap, speedUp;
  };
  // The second CoinPack row is worth 0 and so does not apply: the ticket must stay.
  const Case cases[] = {
      {Reward::UpgradeIncomeLevel, 0, true, 1, 0, 0, 0, 0, 0},
      {Reward::AddBlockPiece, 0, true, 0, 1, 0, 0, 0, 0},
      {Reward::BoosterAutoClick, 30, true, 0, 0, 0, 0, 30, 0},
      {Reward::BoosterSpeedUp, 45, true, 0, 0, 0, 0, 0, 45},
      {Reward::CoinPack, 250, true, 0, 0, 0, 250, 0, 0},
      {Reward::CoinPack, 0, false, 0, 0, 0, 0, 0, 0},
      {Reward::ThreeGemInResult, 0, true, 0, 0, 3, 0, 0, 0},
      {Reward::ThreeGemInShop, 0, true, 0, 0, 3, 0, 0, 0},
      {Reward::None, 0, false, 0, 0, 0, 0, 0, 0},
  };
  // Keeps the piece paid by the AddBlockPiece row from being collected.
  SetGoal({{Piece::Level12, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reward));
    // Refilled to two for each row, so one spent reads 1 and none spent reads 2.
    items().SetVideoTicket(2);
    // The rows share one game and their rewards pile up, so each is measured against the values
    // just before it.
    const int income = items().UpgradeLevelIncome, pieces = status().GetAllRetainedBlockPieceCount(),
              gems = items().Gem(), boosters = items().BoosterAutoTap;
    const float money = items().Money();
    ArchiveBoosterStatus& b = archive().BoosterStatus();
    const float autoTap = b.BoosterAutoTapRemainedTime, speedUp = b.BoosterSpeedUpRemainedTime;
    task->_ShowRewardAD(c.reward, QZRewardElement::QZRewardSubType::None, c.value);
    EXPECT_EQ(items().VideoTicket(), c.spendsTicket ? 1 : 2);
    EXPECT_EQ(items().UpgradeLevelIncome - income, c.income);
    EXPECT_EQ(status().GetAllRetainedBlockPieceCount() - pieces, c.pieces);
    EXPECT_EQ(items().Gem() - gems, c.gems);
    EXPECT_FLOAT_EQ(items().Money() - money, c.money);
    EXPECT_FLOAT_EQ(b.BoosterAutoTapRemainedTime - autoTap, c.autoTap);
    EXPECT_FLOAT_EQ(b.BoosterSpeedUpRemainedTime - speedUp, c.speedUp);
    EXPECT_EQ(items().BoosterAutoTap, boosters);  // the stock is not touched
  }
  EXPECT_TRUE(ad().placements.empty());  // tickets stand in for the videos
}

TEST_F(BuildTaskTest, WithoutATicketTheVideoPaysOnlyIfItReportsBackToALiveTask) {
  // Without tickets the reward has to go through the ad facade.
  items().SetVideoTicket(0);
  ad().loaded = true;
  hud().OnButtonIncomeByAD();
  ASSERT_EQ(ad().placements, std::vector<std::string>{"UpgradeIncomeLevel"});
  // Asking for the video pays nothing yet; the reward waits for the report in Deliver().
  EXPECT_EQ(items().UpgradeLevelIncome, 1);
  ad().Deliver();
  EXPECT_EQ(items().UpgradeLevelIncome, 2);

  hud().OnButtonAddBlockByAD();
  ASSERT_TRUE(Retry());  // the video is still on when the level is replayed
  const int pieces = status().GetAllRetainedBlockPieceCount();
  // The callback belongs to the task that was replaced, and its late report must not add a piece
  // to the new level.
  ad().Deliver();
  EXPECT_EQ(status().GetAllRetainedBlockPieceCount(), pieces);

  ad().loaded = false;  // nothing to show: a toast, nothing paid
  hud().OnButtonIncomeByAD();
  EXPECT_EQ(items().UpgradeLevelIncome, 2);
}

TEST_F(BuildTaskTest, ShopPacksCostTheirGemsAndRefuseWhenThereAreTooFew) {
  struct Case {
    Item item;
    int gems;
    int gemsAfter;
    float money;
    int tickets;
  };
  // Each refused row has one gem too few. The row with 41 gems keeps 1, which shows that the price
  // of 40 is taken and not the whole balance.
  const Case cases[] = {
      {Item::InGameCoinPack1, 1, 0, 100, 0},    {Item::InGameCoinPack2, 5, 0, 750, 0},
      {Item::InGameCoinPack3, 10, 0, 1000, 0},  {Item::InGameCoinPack3, 9, 9, 0, 0},
      {Item::InGameVideoTicket1, 5, 0, 0, 1},   {Item::InGameVideoTicket2, 22, 0, 0, 5},
      {Item::InGameVideoTicket3, 41, 1, 0, 10}, {Item::InGameVideoTicket3, 39, 39, 0, 0},
  };
  hud().OnButtonAddGem();
  QZPfUIWindowShopBase* shop = task->WindowShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->ShopCategory(), QZPfUIWindowShopBase::QZShopCategoryGemPack);
  hud().OnButtonAddMoney();
  EXPECT_EQ(shop->ShopCategory(), QZPfUIWindowShopBase::QZShopCategoryGemPack);  // already open
  // A bare entry with nothing but an item type is enough for the shop's click handler, and the
  // rows reuse it.
  auto* button = tb::SceneObject::Create("Entry")->AddComponent<QZPfUIWindowShopButtonBase>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    items().SetGem(c.gems);
    items().SetMoney(0.0f);
    items().SetVideoTicket(0);
    button->set_ShopItemType(c.item);
    shop->OnShopItemClicked(button);
    EXPECT_EQ(items().Gem(), c.gemsAfter);
    EXPECT_FLOAT_EQ(items().Money(), c.money);
    EXPECT_EQ(items().VideoTicket(), c.tickets);
  }
  shop->OnShopItemClicked(nullptr);  // ignored
  shop->OnWindowExit();
  EXPECT_EQ(task->WindowShop(), nullptr);
  // The category is chosen on opening, so the window had to be closed before another button could
  // show the ticket packs.
  hud().OnButtonAddVideoTicket();
  ASSERT_NE(task->WindowShop(), nullptr);
  EXPECT_EQ(task->WindowShop()->ShopCategory(), QZPfUIWindowShopBase::QZShopCategoryVideoTicketPack);
}

TEST_F(BuildTaskTest, TheDailyBonusTakenAtTenIsDueAgainAtTenTheNextDayInThatWindowOnly) {
  data.SetNow(archivetest::kStartTicks + 10 * 3600 * tb::kTicksPerSecond);  // 10:00 UTC
  items().SetGem(0);
  items().SetVideoTicket(0);
  task->_HandlePurchaseShopItemDailyBonus(Item::BonusDaily, true);
  EXPECT_EQ(items().Gem(), 1);
  // One second short of a full day, so the free gem is not due yet.
  data.AdvanceSeconds(24 * 3600 - 1);  // 09:59:59 the next day: a video for 3 gems instead
  // The ticket takes the place of the video: 1 + 3 = 4 gems, and no tickets left.
  items().SetVideoTicket(1);
  task->_HandlePurchaseShopItemDailyBonus(Item::BonusDaily, true);
  EXPECT_EQ(items().Gem(), 4);
  EXPECT_EQ(items().VideoTicket(), 0);
  // The booster shop's bonus keeps its own clock.
  task->_OnButtonByBoosterDailyBonus(nullptr);
  EXPECT_EQ(items().Gem(), 5);
  data.AdvanceSeconds(1);  // 10:00 the next day
  task->_HandlePurchaseShopItemDailyBonus(Item::BonusDaily, true);
  EXPECT_EQ(items().Gem(), 6);
  ArchiveStatus reread;
  ASSERT_TRUE(reread.Load(UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveStatus)));
  // Read from the file: taking the bonus moves the next time to exactly one day after now and
  // saves it.
  EXPECT_EQ(reread.NextDailyBonusTimeInShop, tb::DateTime::UtcNow().AddDays(1.0));
}

TEST_F(BuildTaskTest, AnUntappedTutorialMaskStaysTheOnlyOne) {
  archive().Tutorial().AddTutorialShowCountForTutorialID(Define::TutorialIDUIGuide, 1);  // the add-piece hint is due
  StepSeconds(5.0);
  EXPECT_EQ(Masks(), 1);
  QZPfUITutorialReverseMaskBase* mask = task->TutorialMask();
  ASSERT_NE(mask, nullptr);
  items().SetMoney(1e6f);
  SetGoal({{Piece::Level12, 1}});
  mask->_OnTutorialButtonClicked();  // the hole buys a piece as the button would
  EXPECT_EQ(status().GetAllRetainedBlockPieceCount(), 1);
  StepSeconds(2.0);
  EXPECT_EQ(Masks(), 1);  // one more is due (two pieces), still one at a time
  // Fetched again from the task, because the mask now shown is a later one than `mask`.
  task->TutorialMask()->_OnTutorialButtonClicked();
  StepSeconds(2.0);
  EXPECT_EQ(Masks(), 0);
  // The count has reached 2, and after that no further mask appears.
  EXPECT_EQ(archive().Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDAddBlockPiece), 2);
}

TEST_F(BuildTaskTest, NothingPointsAtAnOldTaskAfterRetrySkipOrTheMainMenu) {
  for (const int way : {0, 1, 2}) {
    SCOPED_TRACE(way);
    // A handle turns false when its task is destroyed, which a plain pointer could not tell.
    const tb::Handle<Task> old = task;
    if (way == 0) {
      ASSERT_TRUE(Retry());
    } else {
      way == 1 ? controller().OnButtonSkip() : controller().OnButtonMainMenu();
      Step(2);
      ASSERT_TRUE(WaitForLevel());
    }
    EXPECT_FALSE(old);  // destroyed
    // The HUD's actions must belong to the new task, not merely be set.
    EXPECT_EQ(hud().OnButtonAddBlockByMoney.owner(), task);
    EXPECT_EQ(hud().OnButtonInventoryClicked.owner(), task);
    // One listener on the reward event: one ticket, one upgrade.
    items().SetVideoTicket(5);
    const int income = items().UpgradeLevelIncome;
    // Sent as an event instead of a call, so an old task still listening would answer too and
    // leave 3 tickets and two upgrades.
    Messenger<Reward, QZRewardElement::QZRewardSubType, float>::Broadcast(
        GameEvent::EVENT_REWARD_TRIGGER, Reward::UpgradeIncomeLevel, QZRewardElement::QZRewardSubType::None, 0.0f);
    EXPECT_EQ(items().VideoTicket(), 4);
    EXPECT_EQ(items().UpgradeLevelIncome, income + 1);
  }
}

TEST_F(BuildTaskTest, LeavingForTheShowroomStampsTheLastActiveTimeAndDropsTheActions) {
  // Moves the clock away from earlier stamps, so equality with the present time proves a new one.
  data.AdvanceSeconds(3600);
  hud().OnButtonInventoryClicked();
  // The actions are gone at once, before the scene has changed.
  EXPECT_FALSE(hud().OnButtonAddBlockByMoney);
  EXPECT_EQ(archive().MapStatus()->LastActiveTime(), tb::DateTime::UtcNow());
  // From here `task` belongs to a scene that has been left and must not be used.
  Step(3);
  EXPECT_EQ(engine->sceneName(), "scene_showroom");
}

TEST_F(BuildTaskTest, PauseAndQuitStampTheTimeAndOfflineEarningsStayDormantAtRateZero) {
  data.AdvanceSeconds(100);
  task->OnApplicationPause(true);
  EXPECT_EQ(archive().MapStatus()->LastActiveTime(), tb::DateTime::UtcNow());
  data.AdvanceSeconds(7200);
  task->OnApplicationPause(false);  // 2 h away, but the earning rate is 0
  EXPECT_FALSE(task->_ProcessOfflineEarning());
  EXPECT_EQ(engine->FindObjectsOfType<QZPfUIShowOfflineEarningBase>().size(), 0u);
  // The window the check would open holds both actions and pays what it shows.
  QZPfUIShowOfflineEarningBase* window = task->_ShowOfflineEarning(600.0f, 42.5f);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->OnButtonClaim);
  EXPECT_TRUE(window->OnButtonExit);
  EXPECT_FLOAT_EQ(window->Money(), 42.5f);
  // 10 + 42.5 gives the 52.5 checked below, so the window pays its amount on top of what is there.
  items().SetMoney(10.0f);
  window->_OnButtonCollect();
  EXPECT_FLOAT_EQ(items().Money(), 52.5f);
  EXPECT_FALSE(window->OnButtonClaim);  // back in the pool without the task's actions
  data.AdvanceSeconds(10);
  task->OnApplicationQuit();
  EXPECT_EQ(archive().MapStatus()->LastActiveTime(), tb::DateTime::UtcNow());
}

TEST_F(BuildTaskTest, CopiesPromisedBeforeTheAppClosedAreMadeAgainForFree) {
  // This flag alone tells the save that pieces were already taken for copies not yet installed.
  status().BlockPartCreated = true;
  items().SetMoney(0.0f);
  ASSERT_TRUE(Retry());
  StepSeconds(0.5);
  EXPECT_FALSE(task->CopiesToInstall().empty());
  EXPECT_TRUE(status().IsNextPartReady);
  EXPECT_LT(items().Money(), 1.0f);  // nothing charged (a money tick may have paid)
}

TEST_F(BuildTaskTest, ThereAndBackFromTheShowroomTheBoardAndStepsAreAsTheyWere) {
  ASSERT_TRUE(RestartAt(3));
  SetGoal({{Piece::Level12, 1}});
  task->_AddBlockPiece(Piece::Level2, true);
  task->_AddBlockPiece(Piece::Level4, true);
  // A copy taken before leaving, with positions and levels, so the board after the round trip can
  // be compared entry by entry.
  const auto board =
      std::vector(status().GetAllRetainedBlockPiece().begin(), status().GetAllRetainedBlockPiece().end());
  hud().OnButtonInventoryClicked();
  Step(3);
  ASSERT_EQ(engine->sceneName(), "scene_showroom");
  // The way back builds a new task, and WaitForLevel() has to find it before the helpers work
  // again.
  QZSceneManager::LoadPlay();
  ASSERT_TRUE(WaitForLevel());
  EXPECT_EQ(status().OpenedBlockPartCount, 3);
  EXPECT_EQ(task->Map()->BlockBuilder()->CurrentShowingPartCount(), 3);
  EXPECT_EQ(std::vector(status().GetAllRetainedBlockPiece().begin(), status().GetAllRetainedBlockPiece().end()), board);
  for (const auto& [position, piece] : board) {
    // The saved board may be right while the spots are empty, so the piece objects are checked
    // too. `this->` is needed because the local `board` hides the helper.
    ASSERT_NE(this->board().SpotAt(position)->GetBlockPiece(), nullptr);
    EXPECT_EQ(this->board().SpotAt(position)->GetBlockPiece()->BlockPieceType(), piece);
  }
}

TEST_F(BuildTaskTest, AnIntermediateBonusPopsAtItsStepAndPaysWhatIsClaimed) {
  std::vector<std::int32_t> thresholds;
  int index = -1;
  const int total = task->Map()->GetTotalBlockPartCount();
  UmbNumberBalancing::GetIntermediateBlockBonus(task->Map()->GetCurrentBlockType(), 1, total, thresholds, index);
  // The bonus steps depend on the figure and the step count, so they are looked up by trying steps
  // from 1 until the balancing gives some.
  for (int n = 1; n < total && thresholds.empty(); ++n)
    UmbNumberBalancing::GetIntermediateBlockBonus(task->Map()->GetCurrentBlockType(), n, total, thresholds, index);
  ASSERT_FALSE(thresholds.empty());
  // One step before the first bonus, so the next install lands on it.
  ASSERT_TRUE(RestartAt(thresholds[0] - 1));
  items().SetMoney(1e6f);
  ASSERT_TRUE(InstallNextStep());
  const auto popups = engine->FindObjectsOfType<QZPfUIPopupMiddleBonusBase>();
  ASSERT_EQ(popups.size(), 1u);
  QZPfUIPopupMiddleBonusBase* popup = popups[0];
  EXPECT_GT(popup->Money(), 0.0f);
  EXPECT_TRUE(popup->OnButtonClaim);
  const float money = items().Money();
  const int interstitials = ad().interstitials;
  // A claim pays the amount passed to it and asks for one interstitial. The claim of 0 below does
  // neither.
  popup->OnButtonClaim(popup->Money());
  EXPECT_FLOAT_EQ(items().Money(), money + popup->Money());
  EXPECT_EQ(ad().interstitials, interstitials + 1);
  popup->OnButtonClaim(0.0f);  // nothing for nothing
  EXPECT_EQ(ad().interstitials, interstitials + 1);
}

TEST_F(BuildTaskTest, TheTapHintComesAfterFiveIdleSecondsThreeTimesAndNeverDuringAutoTap) {
  ArchiveTutorial& tutorial = archive().Tutorial();
  // Marks the other hints as already shown, so that none of them is due while the tap hint is
  // timed.
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDUpgradeIncomeLevel, 1);
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDUIGuide, 1);
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDAddBlockPiece, 2);
  // Counts as the first of the three, which leaves two for the loop below.
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDTapFast, 1);  // shown once before
  // Lasts longer than the 5.5 s stepped next, so the idle time runs past five seconds while the
  // booster is still on.
  archive().BoosterStatus().BoosterAutoTapRemainedTime = 6.0f;
  StepSeconds(5.5);
  EXPECT_EQ(task->TutorialTapFast(), nullptr);
  archive().BoosterStatus().BoosterAutoTapRemainedTime = 0.0f;
  // Rounds 2 and 3 show the hint, and round 4 waits just as long and must show nothing.
  for (int shown = 2; shown <= 4; ++shown) {
    SCOPED_TRACE(shown);
    StepSeconds(5.2);
    if (shown == 4) {
      EXPECT_EQ(task->TutorialTapFast(), nullptr);  // three in the life of the save
      break;
    }
    ASSERT_NE(task->TutorialTapFast(), nullptr);
    task->TutorialTapFast()->_Stop();  // the hint stops by itself: back to the pool
    EXPECT_EQ(task->TutorialTapFast(), nullptr);
  }
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(Define::TutorialIDTapFast), 3);
}

// ---- The named timers, each from both sides ----

TEST_F(BuildTaskTest, TheTapHintWaitsFiveIdleSeconds) {
  ArchiveTutorial& tutorial = archive().Tutorial();
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDUpgradeIncomeLevel, 1);
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDUIGuide, 1);
  tutorial.AddTutorialShowCountForTutorialID(Define::TutorialIDAddBlockPiece, 2);
  // Starts the idle time from a known moment. The checks then fall 314 and 327 frames later, on
  // either side of the 320 frames in 5 s.
  task->TapHandler()->OnTap(tb::Vec3(0.0f));
  StepSeconds(4.9);
  EXPECT_EQ(task->TutorialTapFast(), nullptr);
  StepSeconds(0.2);
  EXPECT_NE(task->TutorialTapFast(), nullptr);
}

TEST_F(BuildTaskTest, TheTutorialChecksBeginHalfASecondAfterTheStart) {
  // A first game: the target picture's mask is the first one due.
  StepSeconds(0.4);
  EXPECT_EQ(Masks(), 0);
  // The two steps end at about 0.41 s and 0.61 s, on either side of the half second.
  StepSeconds(0.2);
  EXPECT_EQ(Masks(), 1);
}

TEST_F(BuildTaskTest, TheShopBadgeIsRefreshedOnceASecond) {
  // The badge belongs to the game's own HUD class, which the base returned by hud() does not offer
  // here.
  auto* menu = dynamic_cast<QZPfUIMenuPlaying*>(&hud());
  ASSERT_NE(menu, nullptr);
  const auto badge = [menu] { return menu->shopButton()->IsBadgeVisible(); };
  status().NextDailyBonusTimeInShop = tb::DateTime::UtcNow().AddSeconds(3600);
  // Stepping until the badge goes out lines the test up with a refresh, so the count below covers
  // one whole period.
  for (int frame = 0; frame < 200 && badge(); ++frame) Step(1);
  ASSERT_FALSE(badge());  // a refresh in this very frame
  status().NextDailyBonusTimeInShop = tb::DateTime::UtcNow();
  int frames = 0;
  while (!badge() && frames < 200) {
    Step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 64);  // the next refresh, 1 s on
}

TEST_F(BuildTaskTest, TheFinishedFigureCompletesTheTaskOneSecondLater) {
  // Reports the figure's finish directly, without playing the level. The checks follow after 58
  // and 71 frames, around the 64 of one second.
  task->_OnCompleteBlockFinishAction(nullptr);
  StepSeconds(0.9);
  EXPECT_FALSE(task->IsTaskCompleted());
  StepSeconds(0.2);
  EXPECT_TRUE(task->IsTaskCompleted());
}

struct BoosterCase {
  const char* name;
  bool autoTap;
};
// Runs the same checks for both boosters on a freshly booted level.
class BoosterTimerTest : public BuildTaskTest, public ::testing::WithParamInterface<BoosterCase> {
 protected:
  // Returns a reference, so the test can also set the remaining time through it.
  float& Remaining() {
    ArchiveBoosterStatus& b = archive().BoosterStatus();
    return GetParam().autoTap ? b.BoosterAutoTapRemainedTime : b.BoosterSpeedUpRemainedTime;
  }
  float Saved() {
    ArchiveBoosterStatus reread;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing.
    EXPECT_TRUE(reread.Load(UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveBoosterStatus)));
    return GetParam().autoTap ? reread.BoosterAutoTapRemainedTime : reread.BoosterSpeedUpRemainedTime;
  }
};

TEST_P(BoosterTimerTest, RunsSixtySecondsAndIsSavedAtEachWholeSecondAndAtZero) {
  items().BoosterAutoTap = 1;
  items().BoosterSpeedUp = 1;
  GetParam().autoTap ? hud().OnButtonBoosterAutoTap() : hud().OnButtonBoosterSpeedUp();
  EXPECT_FLOAT_EQ(Remaining(), 60.0f);
  // Leaves 0.5 s. The next 26 frames take it to about 0.09 s, and the 13 after that run it out.
  StepSeconds(59.5, 1.0 / 16);  // big steps up to the edge
  StepSeconds(0.4);
  EXPECT_GT(Remaining(), 0.0f);
  StepSeconds(0.2);
  EXPECT_EQ(Remaining(), 0.0f);
  EXPECT_EQ(Saved(), 0.0f);

  // The file follows the whole seconds: not yet at 1.05 s left; by 0.95 s, in the frame that went below 1.
  Remaining() = 1.5f;
  archive().SaveArchiveBoosterStatus();
  // 29 frames leave 1.047 s. The whole second is still 1, so the file keeps the 1.5 written above.
  StepSeconds(0.45);
  EXPECT_EQ(Saved(), 1.5f);
  // The 33rd frame takes the time from 1.0 to 0.984 s and saves it. The later frames do not save,
  // so the file stays above the bound of 0.977.
  StepSeconds(0.1);
  EXPECT_LT(Saved(), 1.0f);
  EXPECT_GT(Saved(), 1.0f - 1.5f * static_cast<float>(kFrame64));
  // Run out within a second's whole part: saved at zero.
  Remaining() = 0.5f * static_cast<float>(kFrame64);
  archive().SaveArchiveBoosterStatus();
  // The whole part is 0 before and after this frame, so it is reaching zero that has to cause the
  // save.
  Step(1);
  EXPECT_EQ(Remaining(), 0.0f);
  EXPECT_EQ(Saved(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterTimerTest,
                         ::testing::Values(BoosterCase{"AutoTap", true}, BoosterCase{"SpeedUp", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class FinishTaskTest : public LevelTest {
 protected:
  FinishTaskTest() : LevelTest(FinishContent(), false) {}
  // Steps until a finished-figure task has started; null when none within 10 s.
  QZTaskMyGameBaseShowBlockFinish* WaitForTask() {
    for (int frame = 0; frame < 640; ++frame) {
      Step(1);
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
      auto* task = level ? level->object()->GetComponentInChildren<QZTaskMyGameBaseShowBlockFinish>() : nullptr;
      // A task that shows its figure for no time can be complete by the time it is first seen, so
      // a completed one counts as found too.
      if (task && (task->IsTaskStarted() || task->IsTaskCompleted())) return task;
    }
    return nullptr;
  }
  static int Confetti() { return FakeEffect::Count(10224); }
};

TEST_F(FinishTaskTest, TheFigureShowsThreeSecondsTapsSpeedItUpAndTicksPayNothing) {
  ASSERT_TRUE(engine->LoadSceneNow("scene_splash"));
  QZTaskMyGameBaseShowBlockFinish* task = WaitForTask();
  ASSERT_NE(task, nullptr);
  ArchiveItems& items = Managers::Instance()->Archive()->Items();
  const float money = items.Money();
  // The tap changes the figure's speed for half a second but not the duration, which still comes
  // out at 3 s below.
  task->_OnTap(tb::Vec3(0.0f));
  EXPECT_FLOAT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), 5.0f);
  Step(32);
  EXPECT_FLOAT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), 1.0f);
  // In the build task such a tick pays money. Here the balance must not move.
  task->Map()->BlockBuilder()->OnFireMoneyEvent();
  EXPECT_FLOAT_EQ(items.Money(), money);
  const int confetti = Confetti();
  // Starts at 32 for the frames already stepped since the task was found.
  int frames = 32;
  while (!task->IsTaskCompleted() && frames < 64 * 10) {
    Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame64, 3.0, 2 * kFrame64);
  EXPECT_GT(Confetti(), confetti);

  // The next level shows its figure for no time and sets off nothing.
  for (int i = 0; i < 64 * 10 && GameState::gameState != GameState::State::PassLevel; ++i) Step(1);
  ASSERT_EQ(GameState::gameState, GameState::State::PassLevel);
  const int before = Confetti();
  UmbGlobal::GetControllerGame()->GoToNextLevel();
  QZTaskMyGameBaseShowBlockFinish* next = WaitForTask();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->DurationShowFinish(), 0.0f);
  EXPECT_TRUE(next->IsTaskCompleted());
  EXPECT_EQ(Confetti(), before);
}

// The piece flow's phase through one collection and its install to the last
// step's finish, each move a legal one, and the screen dump names it.
TEST_F(BuildTaskTest, ThePhaseFollowsTheCollectionTheInstallAndTheFinishAndTheDumpNamesIt) {
  // Opened before the restart, so a refused phase move anywhere in the run is caught by the last
  // check.
  tb::LogCapture log;
  // Takes a new dump on each call, so the phase is the present one.
  const auto dumped = [&] { return ScreenDump::Capture(*engine)["buildTask"]["phase"]; };
  const int total = task->Map()->GetTotalBlockPartCount();
  ASSERT_TRUE(RestartAt(total - 1));
  EXPECT_EQ(task->Phase(), BuildPhase::BuyingPieces);
  EXPECT_EQ(dumped(), "BuyingPieces");
  SetGoal({{Piece::Level12, 1}});
  for (int i = 0; i < 2; ++i) task->_AddBlockPiece(Piece::Level1, true);
  EXPECT_EQ(dumped(), "BuyingPieces");  // the goal is not covered
  SetGoal({{Piece::Level1, 2}});
  task->_TryAddSubSetBlockAutomatically();
  EXPECT_EQ(dumped(), "CollectingPieces");
  for (int frames = 0; task->CopiesToInstall().empty() && frames < 200; ++frames) Step(1);
  EXPECT_EQ(dumped(), "InstallingCopies");
  EXPECT_TRUE(task->IsCollectionPending());  // the flown pieces are still on their way back
  // Lets the flown pieces return and the copies land, so they can be dragged.
  StepSeconds(0.5);
  EXPECT_FALSE(task->IsCompleting());
  while (!task->CopiesToInstall().empty()) InstallOne();
  EXPECT_EQ(status().OpenedBlockPartCount, total);
  EXPECT_EQ(dumped(), "FinishingFigure");
  EXPECT_TRUE(task->IsCompleting());
  // The legal moves lead to FinishingFigure from BuyingPieces alone, so with nothing refused the
  // last step passed through buying on its way.
  EXPECT_FALSE(log.Has(tb::LogLevel::Error, "refused"));
}

// A step that is not the last goes back to buying once its copies are home.
TEST_F(BuildTaskTest, AnInstalledStepGoesBackToBuying) {
  tb::LogCapture log;
  // The same order as above: pieces first under a goal out of reach, then the goal they cover, so
  // the collection starts at the explicit call.
  SetGoal({{Piece::Level12, 1}});
  for (int i = 0; i < 2; ++i) task->_AddBlockPiece(Piece::Level1, true);
  SetGoal({{Piece::Level1, 2}});
  task->_TryAddSubSetBlockAutomatically();
  StepSeconds(1.0);
  ASSERT_EQ(task->Phase(), BuildPhase::InstallingCopies);
  while (!task->CopiesToInstall().empty()) InstallOne();
  EXPECT_EQ(task->Phase(), BuildPhase::BuyingPieces);
  EXPECT_EQ(ScreenDump::Capture(*engine)["buildTask"]["phase"], "BuyingPieces");
  EXPECT_FALSE(log.Has(tb::LogLevel::Error, "refused"));
}

// A collection begun before the level started (a piece bought while the
// camera still moves) ends in copies like any other, with no refused move
// when the start brings the saved copies back as well.
TEST_F(BuildTaskTest, ACollectionBegunBeforeTheStartEndsInCopiesWithoutARefusedMove) {
  tb::LogCapture log;
  // Kept for comparison, since the old level may still be found in the first frames after the
  // retry.
  const Task* before = task;
  controller().OnButtonRetry();
  Task* early = nullptr;
  for (int frame = 0; frame < 640 && !early; ++frame) {
    Step(1);
    ControllerGame* game = UmbGlobal::GetControllerGame();
    QZLevelMapBase* level = game ? game->CurrentLevel() : nullptr;
    Task* found = level ? level->object()->GetComponentInChildren<Task>() : nullptr;
    // Looks for the short time in which the new task has its goal but has not started yet.
    if (found && found != before && found->CurrentGoal() && !found->IsTaskStarted()) early = found;
  }
  ASSERT_NE(early, nullptr);
  // Copied, because adding pieces sets off a collection while the loop still walks the goal.
  const Task::PieceGoal goal = *early->CurrentGoal();
  for (const auto& [level, count] : goal)
    for (int i = 0; i < count; ++i) early->_AddBlockPiece(level, true);
  ASSERT_EQ(early->Phase(), BuildPhase::CollectingPieces);
  ASSERT_FALSE(early->IsTaskStarted());
  ASSERT_TRUE(WaitForLevel());
  // Confirms that the task which began collecting early is the one that started, not another
  // replacement.
  ASSERT_EQ(task, early);
  // Long enough for a collection's 0.7 s, so the copies must be there whichever of the two ways
  // brought them.
  StepSeconds(1.0);
  EXPECT_EQ(task->Phase(), BuildPhase::InstallingCopies);
  EXPECT_FALSE(task->CopiesToInstall().empty());
  EXPECT_FALSE(log.Has(tb::LogLevel::Error, "refused"));
}

}  // namespace
}  // namespace leveltest
