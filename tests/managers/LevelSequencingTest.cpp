// Level sequencing: counting the templates, the play order and its rebuilds
// at start-up, progress through the levels, bonus levels and both files.
#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/base/Log.h"
#include "foundation/RandomGenerator.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using LevelType = VirtualLevels::LevelType;
using Order = VirtualLevels::ArchiveVirtualLevelOrder;
using Status = VirtualLevels::ArchiveVirtualLevelStatus;

// Checks how levels are sequenced over two archives: qeldata_vl01 holds the play order and
// qeldata_vl02 the progress. A test writes its level templates before the engine starts, may store
// both archives, calls Initialize, and then clears levels and moves on while comparing memory with
// the files. Two indices run side by side: real index r stands for template r + 1, while the
// virtual index counts the levels played and goes on growing through replays. The slot is the
// position in the play order, and Range builds the ascending lists that orders are compared with.
std::vector<int> Range(int from, int to) {  // from..to-1
  // The lower bound of 0 matters: a negative difference cast to size_t would ask for a huge
  // vector. Range(0, 0) is empty.
  std::vector<int> v(static_cast<std::size_t>(std::max(0, to - from)));
  std::iota(v.begin(), v.end(), from);
  return v;
}

struct StatusFields {
  // The defaults describe a first run: -1 means nothing cleared yet. Tests fill the fields by
  // position, so {6, 6, 7} is real level 6 and virtual level 6 cleared with slot 7 current;
  // changing the field order would change those tests.
  int lastReal = -1, lastVirtual = -1, slot = 0, lastBonus = -1, clearsSinceBonus = 0;
};

class LevelSequencingTest : public ManagersTest {
 protected:
  void WriteOrder(int totalUsed, const std::vector<int>& entries) {
    Order order;
    order.totalUsedRealLevelCount = totalUsed;
    order.realLevelIndexOrder.assign(entries.begin(), entries.end());
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(order.Save(data.PathOf("qeldata_vl01")));
  }
  void WriteStatus(const StatusFields& f, int reserved = 0) {
    Status s;
    s.lastClearedRealLevelIndex = f.lastReal;
    s.lastClearedVirtualLevelIndex = f.lastVirtual;
    s.currentIndexInLevelOrder = f.slot;
    s.lastClearedBonusRealLevelIndex = f.lastBonus;
    s.levelClearCountAfterLastBonusLevel = f.clearsSinceBonus;
    // Three consecutive values, so that a lost or swapped reserved field shows up in a byte
    // comparison.
    s.reserved1 = reserved;
    s.reserved2 = reserved + 1;
    s.reserved3 = reserved + 2;
    ASSERT_TRUE(s.Save(data.PathOf("qeldata_vl02")));
  }
  std::vector<int> Entries(const VirtualLevels& levels) const {
    const auto& e = levels.order().realLevelIndexOrder;
    return {e.begin(), e.end()};
  }
  // Clears the current level and moves on, as the play-scene controller does.
  static void ClearAndMove(VirtualLevels& levels) {
    levels.NotifyCurrentLevelCleared();
    levels.MoveToNextVirtualLevel();
  }

  // Not initialised by the fixture, so a test can set the bonus, shuffle and exclusion options
  // before it calls Initialize.
  VirtualLevels levels;
};

TEST_F(LevelSequencingTest, CountsTemplatesByBinarySearch) {
  struct Case {
    const char* folder;
    std::vector<std::pair<int, int>> present;  // ranges of template numbers
    int count;
  };
  // The search probes some numbers and does not look at each one, so a gap is not reliably
  // noticed. A lone template 10000 is enough for a count of 10000, while 10001 lies above the
  // searched range and does not count.
  const Case cases[] = {
      {"Empty", {}, 0},
      {"Seven", {{1, 7}}, 7},
      {"Thirty", {{1, 30}}, 30},
      {"Gap", {{1, 20}, {22, 22}}, 22},  // the search happens to land beyond the gap
      {"Cap", {{10000, 10000}}, 10000},
      {"Above", {{1, 3}, {10001, 10001}}, 3},
  };
  for (const Case& c : cases)
    for (const auto& [from, to] : c.present) content.WriteLevels(c.folder, from, to);
  StartEngine();
  for (const Case& c : cases) EXPECT_EQ(VirtualLevels::_CalculateMaxLevelInFolder(c.folder), c.count) << c.folder;
}

TEST_F(LevelSequencingTest, FirstRunWithThirtyTemplates) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  levels.Initialize();
  EXPECT_EQ(Entries(levels), Range(0, 30));
  EXPECT_EQ(levels.GetCurrentPlayingLevelIndexInOrder(), 0);
  EXPECT_EQ(levels.GetCurrentVirtualLevelIndex(), 0);
  EXPECT_EQ(levels.GetPathOfCurrentPlayingLevel(), "Levels/Level1");
  // Slots outside the order give -1 at both ends; 29 is the last valid slot of 30 entries.
  EXPECT_EQ(levels.GetRealLevelIndexForIndexInOrder(-1), -1);
  EXPECT_EQ(levels.GetRealLevelIndexForIndexInOrder(30), -1);
  EXPECT_EQ(levels.GetRealLevelIndexForIndexInOrder(29), 29);

  archivetest::Image order;
  // After the two leading words come the number of templates the order was built for and the
  // number of entries, both 30 here, then the entries themselves. Comparing bytes pins the file
  // layout, on which reading existing saves depends.
  order.I32(0x4829CA3A).I32(1).I32(30).I32(30);
  for (int r = 0; r < 30; ++r) order.I32(r);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl01")), order.bytes());
  archivetest::Image status;
  // After the two leading words the fields follow in the order WriteStatus sets them: last real
  // and virtual level cleared, slot, last bonus level, clears since it, and three reserved words.
  // Ten words of 4 bytes make 40.
  status.I32(0x329DE4F1).I32(1).I32(-1).I32(-1).I32(0).I32(-1).I32(0).I32(0).I32(0).I32(0);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl02")), status.bytes());
  EXPECT_EQ(status.size(), 40u);
}

TEST_F(LevelSequencingTest, StartUpKeepsOrRebuildsTheStoredOrder) {
  struct Case {
    const char* name;
    int templates;
    std::optional<std::pair<int, std::vector<int>>> order;  // built for, entries
    StatusFields status;
    std::vector<int> expected;
    int slot;
  };
  // A rebuilt order starts after the last cleared real level and puts the slot back to 0: with
  // real level 9 cleared and templates grown from 30 to 40 it runs from 10 to 39. When nothing
  // lies beyond the cleared level, as with 29 cleared and 20 templates, the replay order 0 to 19
  // takes over. With no templates at all, a stored order and its slot are left as they are.
  const Case cases[] = {
      {"a valid order is kept", 30, {{30, Range(0, 30)}}, {6, 6, 7}, Range(0, 30), 7},
      {"more templates, 10 cleared", 40, {{30, Range(0, 30)}}, {9, 9, 10}, Range(10, 40), 0},
      {"more templates, all cleared", 40, {{30, Range(0, 30)}}, {29, 40, 12}, Range(30, 40), 0},
      {"slot past the end", 12, {{12, Range(0, 12)}}, {-1, 11, 12}, Range(0, 12), 0},
      // Stale or damaged files would leave a level that never loads, at every start:
      {"fewer templates, all cleared", 20, {{30, Range(0, 30)}}, {29, 59, 25}, Range(0, 20), 0},
      {"fewer templates, entries inside", 20, {{30, Range(0, 15)}}, {29, 59, 5}, Range(0, 20), 0},
      {"negative slot", 30, {{30, Range(0, 30)}}, {4, 4, -3}, Range(5, 30), 0},
      {"entry outside the templates", 30, {{30, {0, 1, 77, 3}}}, {-1, -1, 0}, Range(0, 30), 0},
      {"negative entry", 30, {{30, {0, -2}}}, {-1, -1, 1}, Range(0, 30), 0},
      {"cleared index below none", 30, {{30, Range(0, 30)}}, {-7, 3, 2}, Range(0, 30), 0},
      {"no order file", 30, std::nullopt, {9, 9, 3}, Range(10, 30), 0},
      {"no templates", 0, std::nullopt, {}, {}, 0},
      {"no templates keeps a stored order", 0, {{30, Range(0, 30)}}, {3, 3, 4}, Range(0, 30), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own save folder, content folder and engine, so no file leaks into the next
    // case. The engine is declared last and is therefore destroyed before the folders it uses.
    archivetest::ArchiveEnvironment folder;
    ContentFolder levelsFolder;
    levelsFolder.WriteLevels("Levels", 1, c.templates);
    tb::EngineConfig config;
    config.content_dir = levelsFolder.root();
    tb::testing::CheckedEngine local(config);
    Order order;
    // Without an order the file is not written at all, which leaves stored progress with no order
    // beside it.
    if (c.order) {
      order.totalUsedRealLevelCount = c.order->first;
      order.realLevelIndexOrder.assign(c.order->second.begin(), c.order->second.end());
      ASSERT_TRUE(order.Save(folder.PathOf("qeldata_vl01")));
    }
    Status status;
    status.lastClearedRealLevelIndex = c.status.lastReal;
    status.lastClearedVirtualLevelIndex = c.status.lastVirtual;
    status.currentIndexInLevelOrder = c.status.slot;
    ASSERT_TRUE(status.Save(folder.PathOf("qeldata_vl02")));

    VirtualLevels fresh;
    fresh.Initialize();
    EXPECT_EQ(Entries(fresh), c.expected);
    EXPECT_EQ(fresh.GetCurrentPlayingLevelIndexInOrder(), c.slot);
    // The virtual index survives a rebuild: 59 cleared gives 60, even though the slot is back at
    // 0.
    EXPECT_EQ(fresh.GetCurrentVirtualLevelIndex(), c.status.lastVirtual + 1);
    // The bounds are skipped without templates, because the kept order 0 to 29 then has no
    // template to match.
    for (int r : Entries(fresh)) EXPECT_TRUE(c.templates == 0 || (r >= 0 && r < c.templates)) << r;
    // What is in memory is what the files hold, and a second start keeps it.
    Order onDisk;
    ASSERT_TRUE(onDisk.Load(folder.PathOf("qeldata_vl01")));
    EXPECT_EQ(std::vector<int>(onDisk.realLevelIndexOrder.begin(), onDisk.realLevelIndexOrder.end()), c.expected);
    // Progress made on the order is kept at the next start: no rebuild every time.
    ClearAndMove(fresh);
    // The next slot, or 0 once the end is passed: slot 7 of 30 leads to 8. In this table the empty
    // order is the case that gives 0, and the entries are not compared for it.
    const int next = static_cast<int>(c.expected.size()) > c.slot + 1 ? c.slot + 1 : 0;
    VirtualLevels again;
    again.Initialize();
    EXPECT_EQ(again.GetCurrentPlayingLevelIndexInOrder(), next);
    if (next > 0) {
      EXPECT_EQ(Entries(again), c.expected);
    }
  }
}

TEST_F(LevelSequencingTest, DamagedProgressIsNotKept) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  WriteOrder(30, Range(0, 30));
  WriteStatus({-7, 3, 2});
  levels.Initialize();
  // Any value below -1 makes no sense as a cleared index; -7 becomes -1 in memory, and Initialize
  // writes the repaired value to the file as well.
  EXPECT_EQ(levels.GetLastClearedRealLevelIndex(), -1);
  Status onDisk;
  ASSERT_TRUE(onDisk.Load(data.PathOf("qeldata_vl02")));
  EXPECT_EQ(onDisk.lastClearedRealLevelIndex, -1);
}

TEST_F(LevelSequencingTest, ADamagedFileIsSetAsideBeforeTheDefaultsReplaceIt) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  WriteOrder(30, Range(0, 30));
  archivetest::Image cut;  // a status file that ends early
  // Four of the ten words: both cleared indices are there, while the slot and the fields after it
  // are missing.
  cut.I32(0x329DE4F1).I32(1).I32(12).I32(12);
  tb::WriteFileAtomic(data.PathOf("qeldata_vl02"), cut.bytes());
  tb::LogCapture log;
  levels.Initialize();
  // The set-aside copy must hold the damaged bytes exactly, since the original name is written
  // again during the same Initialize.
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl02.bad.1")), cut.bytes()) << "the progress is not lost";
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "qeldata_vl02"));
  // What was read before the end stays, as for every archive.
  EXPECT_EQ(levels.GetCurrentVirtualLevelIndex(), 13);
  Status onDisk;
  ASSERT_TRUE(onDisk.Load(data.PathOf("qeldata_vl02"))) << "written again at once";
  EXPECT_EQ(onDisk.lastClearedVirtualLevelIndex, 12);
}

TEST_F(LevelSequencingTest, NoTemplatesIsAValidState) {
  StartEngine();
  LevelManager* manager = tb::SceneObject::Create("Levels")->AddComponent<LevelManager>();
  manager->Initialize();
  EXPECT_EQ(manager->status(), ManagerStatus::Started);
  EXPECT_EQ(manager->GetPathOfCurrentPlayingLevel(), "");
  // There is no level to load, so the result is null and the null parent does not matter.
  EXPECT_EQ(manager->LoadCurrentLevelAndInstall<FakePooled>(nullptr), nullptr);
  manager->NotifyCurrentLevelCleared();
  manager->MoveToNextVirtualLevel();
  // Clearing and moving on count up the virtual index even though there is no level to play.
  EXPECT_EQ(manager->GetCurrentVirtualLevelIndex(), 1);
  EXPECT_EQ(manager->GetPathOfCurrentPlayingLevel(), "");
  // An order file is written even when the order in it is empty.
  EXPECT_TRUE(tb::FileExists(data.PathOf("qeldata_vl01")));
}

TEST_F(LevelSequencingTest, ClearingEveryLevelRebuildsTheReplayOrderAndVKeepsGrowing) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  levels.Initialize();
  // Thirty rounds walk through the whole order. Leaving slot 29 builds the replay order and sets
  // the slot to 0, while the virtual index goes on to 30 and the last cleared real level stays 29.
  for (int v = 0; v < 30; ++v) {
    EXPECT_EQ(levels.GetPathOfCurrentPlayingLevel(), "Levels/Level" + std::to_string(v + 1));
    ClearAndMove(levels);
  }
  EXPECT_EQ(Entries(levels), Range(0, 30));
  EXPECT_EQ(levels.GetCurrentPlayingLevelIndexInOrder(), 0);
  EXPECT_EQ(levels.GetCurrentVirtualLevelIndex(), 30);
  EXPECT_EQ(levels.GetLastClearedRealLevelIndex(), 29);
  EXPECT_EQ(levels.GetPathOfCurrentPlayingLevel(), "Levels/Level1");

  // A second instance shares no memory with the first, so what it reports was read from the
  // archives.
  VirtualLevels restarted;  // the progress is in the files
  restarted.Initialize();
  EXPECT_EQ(restarted.GetCurrentVirtualLevelIndex(), 30);
  EXPECT_EQ(restarted.GetPathOfCurrentPlayingLevel(), "Levels/Level1");
}

TEST_F(LevelSequencingTest, ReplaysCanLeaveOutTheFirstLevelsAndShuffle) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  WriteOrder(30, Range(0, 30));
  // The last slot of a valid order: Initialize keeps it, and a single clear and move then triggers
  // the rebuild.
  WriteStatus({29, 29, 29});
  // A fixed seed makes the shuffle repeatable, so the check for a changed order does not depend on
  // chance.
  RandomGenerator::Instance().Seed(7);
  levels._EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 5;
  levels._shuffleLevels = true;
  levels.Initialize();
  ClearAndMove(levels);  // leaves the last slot: a new replay order
  std::vector<int> replay = Entries(levels);
  EXPECT_NE(replay, Range(5, 30)) << "shuffled";
  // Sorting shows that the shuffle lost and repeated nothing: real levels 5 to 29 are there once
  // each.
  std::sort(replay.begin(), replay.end());
  EXPECT_EQ(replay, Range(5, 30));

  levels._EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 30;  // nothing left to replay
  // The replay order has 25 entries. Leaving the last one asks for a new order with all 30 levels
  // excluded, which is empty and gives an empty path.
  for (int i = 0; i < 25; ++i) ClearAndMove(levels);
  EXPECT_TRUE(Entries(levels).empty());
  EXPECT_EQ(levels.GetPathOfCurrentPlayingLevel(), "");
}

TEST_F(LevelSequencingTest, BonusLevelsEveryFifthLevel) {
  content.WriteLevels("Levels", 1, 30);
  content.WriteLevels("BonusLevels", 1, 3);
  StartEngine();
  levels._UseBonusLevel = true;
  levels.Initialize();
  EXPECT_EQ(levels.totalBonusLevelCount(), 3);
  std::vector<std::string> paths;
  for (int v = 0; v < 19; ++v) {
    paths.push_back(levels.GetPathOfCurrentPlayingLevel());
    // v 9 is the second bonus level. The bonus number already counts the level being played, while
    // the normal index stays at 7, the eighth normal level, played just before. Together they make
    // 9.
    if (v == 9) {
      EXPECT_EQ(levels.GetCurrentVirtualLevelIndexOfNormal(), 7);
      EXPECT_EQ(levels.GetCurrentVirtualLevelIndexOfBonus(), 2);
    }
    ClearAndMove(levels);
  }
  const std::vector<std::string> expected = {
      "Levels/Level1",  "Levels/Level2",  "Levels/Level3",  "Levels/Level4",  "BonusLevels/Level1",
      "Levels/Level5",  "Levels/Level6",  "Levels/Level7",  "Levels/Level8",  "BonusLevels/Level2",
      "Levels/Level9",  "Levels/Level10", "Levels/Level11", "Levels/Level12", "BonusLevels/Level3",
      "Levels/Level13", "Levels/Level14", "Levels/Level15", "Levels/Level16"};
  EXPECT_EQ(paths, expected);
  // v 19 is the fourth bonus level, and with three bonus templates it comes back to the first.
  EXPECT_TRUE(levels.IsCurrentLevelBonus());
  EXPECT_EQ(levels.GetPathOfCurrentPlayingLevel(), "BonusLevels/Level1") << "the bonus index wraps";

  // A restart right after the cleared bonus level resumes at v 19, one lower
  // than the 20 reached by moving on: clearing a bonus level does not record v.
  levels.NotifyCurrentLevelCleared();
  VirtualLevels restarted;
  // The option is not taken from the archives, so a new instance needs it set before Initialize.
  restarted._UseBonusLevel = true;
  restarted.Initialize();
  EXPECT_EQ(restarted.GetCurrentVirtualLevelIndex(), 19);
  EXPECT_FALSE(restarted.IsCurrentLevelBonus());
  // Level16 was cleared at v 18, but its slot is left together with the bonus level that follows
  // it. A restart in between therefore offers Level16 again.
  EXPECT_EQ(restarted.GetPathOfCurrentPlayingLevel(), "Levels/Level16") << "the slot moves on only when leaving";
}

// A clear and the move on are one write of the progress (after the order when
// it is rebuilt): no kill leaves the level cleared but not left.
TEST_F(LevelSequencingTest, ClearingAndMovingOnWritesTheProgressOnce) {
  content.WriteLevels("Levels", 1, 3);
  content.WriteLevels("BonusLevels", 1, 2);
  StartEngine();
  levels._UseBonusLevel = true;
  // Two normal levels and then a bonus level: the run is template 1, template 2, bonus, template
  // 3, and then the replay from template 1.
  levels.BONUS_LEVEL_PERIOD = 3;
  levels.Initialize();
  std::vector<std::string> writes;
  // Set after Initialize so that start-up writes are not recorded. The hook refers to a local
  // vector, so it has to be removed before the test returns.
  tb::SetAfterWriteHook([&](const std::filesystem::path& path) { writes.push_back(path.filename().string()); });
  const auto step = [&] {
    writes.clear();
    levels.NotifyCurrentLevelClearedAndMoveNext();
    return writes;
  };
  using Files = std::vector<std::string>;
  EXPECT_EQ(levels.CurrentTemplateNumber(), 1);
  EXPECT_EQ(step(), Files{"qeldata_vl02"});
  EXPECT_EQ(levels.CurrentTemplateNumber(), 2);
  Status onDisk;
  ASSERT_TRUE(onDisk.Load(data.PathOf("qeldata_vl02")));
  EXPECT_EQ(onDisk.lastClearedVirtualLevelIndex, 0);
  EXPECT_EQ(onDisk.currentIndexInLevelOrder, 1);
  EXPECT_EQ(step(), Files{"qeldata_vl02"});  // on to a bonus level: the slot stays
  // A bonus level has no template number in the normal order, which is reported as -1.
  EXPECT_EQ(levels.CurrentTemplateNumber(), -1);
  EXPECT_EQ(step(), Files{"qeldata_vl02"});  // the bonus level left
  EXPECT_EQ(levels.CurrentTemplateNumber(), 3);
  // The order file comes first, so the progress that points into the new order is written after
  // it.
  EXPECT_EQ(step(), (Files{"qeldata_vl01", "qeldata_vl02"}));  // the last slot left: a rebuild
  EXPECT_EQ(levels.CurrentTemplateNumber(), 1);
  tb::SetAfterWriteHook({});
}

TEST_F(LevelSequencingTest, TheReservedStatusFieldsSurvive) {
  content.WriteLevels("Levels", 1, 30);
  StartEngine();
  WriteOrder(30, Range(0, 30));
  WriteStatus({2, 2, 3}, 7);
  levels.Initialize();
  ClearAndMove(levels);
  archivetest::Image status;
  // One clear turns the stored 2, 2, 3 into 3, 3, 4 and raises the clears since the last bonus
  // level to 1. The reserved 7, 8 and 9 have to be written back unchanged.
  status.I32(0x329DE4F1).I32(1).I32(3).I32(3).I32(4).I32(-1).I32(1).I32(7).I32(8).I32(9);
  EXPECT_EQ(tb::ReadFile(data.PathOf("qeldata_vl02")), status.bytes());
}

TEST_F(LevelSequencingTest, InstallsTheCurrentLevelOrNothing) {
  content.Write("Levels/Level1", R"({"name": "Level1", "components": [{"type": "FakePooled", "tag": 1}]})");
  // This template loads but has no FakePooled component, so there is no map to return for it.
  content.Write("Levels/Level2", R"({"name": "Level2"})");
  StartEngine();
  LevelManager* manager = tb::SceneObject::Create("Levels")->AddComponent<LevelManager>();
  manager->Initialize();
  tb::Transform* parent = tb::SceneObject::Create("Root")->transform();
  FakePooled* map = manager->LoadCurrentLevelAndInstall<FakePooled>(parent);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->tag, 1);
  EXPECT_EQ(map->object()->parent(), parent->object());
  manager->NotifyCurrentLevelCleared();
  manager->MoveToNextVirtualLevel();
  EXPECT_EQ(manager->LoadCurrentLevelAndInstall<FakePooled>(parent), nullptr);
  // The one child is the map from Level1; the instance made from Level2 must not stay under the
  // parent.
  EXPECT_EQ(parent->childCount(), 1) << "the level without a map leaves nothing behind";
}

}  // namespace
}  // namespace managerstest
