/*
 * Runs ArchiveManager against real files in a temporary folder and checks what it holds in memory,
 * what lands on disk and what it logs. Tests that touch files build an ArchiveEnvironment first,
 * because the data folder and the clock are process-wide settings that its constructor replaces
 * and its destructor resets. Disk results are read back through a second archive object or a
 * second manager, so a value that merely stayed in memory cannot pass. Where a test goes on to
 * check the state after a fault, the fault sits in an inner scope that ends it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;
using MapType = DescriptorElement::QZMapType;

// Files that Initialize leaves behind in an empty folder. The map status file, qeldata_m_1, is not
// among them because a start does not write it.
const char* const kWrittenAtStart[] = {"qeldata2",  "qeldata_b",  "qeldata1",  "qeldata3",
                                       "qeldata_t", "qeldata_ll", "qeldata_ge"};

TEST(ArchiveManagerTest, EmptyFolderGetsDefaultsAndStartingBalance) {
  ArchiveEnvironment env;
  ArchiveManager manager;
  EXPECT_EQ(manager.status(), ManagerStatus::Shutdown);
  manager.Initialize();
  EXPECT_EQ(manager.status(), ManagerStatus::Started);
  EXPECT_EQ(manager.Items().Money(), 50.0f);
  EXPECT_EQ(manager.Items().Gem(), 6);
  EXPECT_EQ(manager.Items().UpgradeLevelIncome, 1);
  EXPECT_TRUE(manager.Option().Sfx());
  EXPECT_TRUE(manager.Option().Vibration());
  for (const char* name : kWrittenAtStart) EXPECT_TRUE(tb::FileExists(env.PathOf(name))) << name;
  EXPECT_FALSE(tb::FileExists(env.PathOf("qeldata_m_1")));
  // The claim time starts at the current clock, which the environment holds still at kStartTicks,
  // so no gallery income has built up yet.
  EXPECT_EQ(manager.GalleryIncome().LastClaimTime.ticks(), kStartTicks);
  EXPECT_EQ(manager.GalleryIncome().GetGalleryIncomeBlockCount(), 0);

  ArchiveItems onDisk;
  ASSERT_TRUE(onDisk.Load(env.PathOf("qeldata2")));
  EXPECT_EQ(onDisk.Money(), 50.0f);
  EXPECT_EQ(onDisk.Gem(), 6);
}

TEST(ArchiveManagerTest, ValidFilesAreKeptAsTheyAre) {
  ArchiveEnvironment env;
  {
    // Money is left unset and a fresh ArchiveItems holds 0. The later check for 0 therefore shows
    // that the file was taken as it is: had the manager added its starting balance, 50 would
    // appear.
    ArchiveItems items;
    items.SetGem(2);
    ASSERT_TRUE(items.Save(env.PathOf("qeldata2")));
    ArchiveOption option;
    // Sound effects are on by default, so the false read later can only come from this file.
    option.SetSfx(false);
    ASSERT_TRUE(option.Save(env.PathOf("qeldata1")));
  }
  ArchiveManager manager;
  manager.Initialize();
  EXPECT_EQ(manager.Items().Money(), 0.0f) << "the starting balance is only for a missing file";
  EXPECT_EQ(manager.Items().Gem(), 2);
  EXPECT_FALSE(manager.Option().Sfx());
}

TEST(ArchiveManagerTest, DamagedFilesAreSetAsideAndReplacedByDefaults) {
  ArchiveEnvironment env;
  // The first number is not the one this kind of file starts with, so the load rejects the image
  // as foreign and the 999 must not show up as money.
  Image foreign;
  foreign.I32(0x12345678).I32(1).F64(999.0);
  tb::WriteFileAtomic(env.PathOf("qeldata2"), foreign.bytes());
  // Cut off inside the table of level fail counts: the count announces 3 entries, but only one
  // pair follows, level 1 with 1 failure. The load fails on the second entry, after the first has
  // already been stored.
  Image truncatedStatus;
  truncatedStatus.I32(0x32DE32F3).I32(1).I32(3).I32(1).I32(1);
  tb::WriteFileAtomic(env.PathOf("qeldata3"), truncatedStatus.bytes());

  ArchiveManager manager;
  // The capture has to exist before Initialize, since the warnings come out during the load.
  tb::LogCapture log;
  manager.Initialize();
  EXPECT_EQ(manager.Items().Money(), 50.0f);
  EXPECT_EQ(manager.Items().Gem(), 6);
  ArchiveItems onDisk;
  ASSERT_TRUE(onDisk.Load(env.PathOf("qeldata2")));
  EXPECT_EQ(onDisk.Money(), 50.0f);
  // The copies must match the damaged input byte for byte, so nothing of the player's data is lost
  // when defaults take the original name.
  EXPECT_EQ(tb::ReadFile(env.PathOf("qeldata2.bad.1")), foreign.bytes());
  EXPECT_EQ(tb::ReadFile(env.PathOf("qeldata3.bad.1")), truncatedStatus.bytes());
  // The warnings say what was wrong and where the file went.
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "qeldata2 is not this kind of save file"));
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "moved to " + env.PathOf("qeldata2.bad.1")));
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "qeldata3 is damaged or cut short"));
  // Fields read before the damage stay, and are what the rewritten file holds.
  EXPECT_EQ(manager.Status().GetLevelFailCount(1), 1);
  ArchiveStatus status;
  ASSERT_TRUE(status.Load(env.PathOf("qeldata3")));
  EXPECT_EQ(status.GetLevelFailCount(1), 1);
}

TEST(ArchiveManagerTest, MapStatusIsLoadedButNeverWrittenAtStart) {
  ArchiveEnvironment env;
  {
    ArchiveMapStatus map;
    map.SaveLastActiveTimeToNow();
    ASSERT_TRUE(map.Save(env.PathOf("qeldata_m_1")));
  }
  // The stamp was saved at kStartTicks. Moving the clock by 90 seconds before the manager loads
  // the file gives an elapsed time of exactly 90.
  env.AdvanceSeconds(90);
  ArchiveManager manager;
  manager.Initialize();
  ASSERT_NE(manager.MapStatus(), nullptr);
  EXPECT_FLOAT_EQ(manager.MapStatus()->GetElapsedSecondsFromLastActiveTime(), 90.0f);
  // There is only one map, so index 0 is both first and last. A move to None, to the next map or
  // to the previous one must leave the index there instead of running out of range.
  manager.MoveCurrentMapTo(MapType::None);
  EXPECT_EQ(manager.GetCurrentMapIndex(), 0);
  manager.MoveCurrentMapNext();
  manager.MoveCurrentMapPrevious();
  EXPECT_EQ(manager.GetCurrentMapIndex(), 0);
  EXPECT_TRUE(manager.IsCurrentMapFirst());
  EXPECT_TRUE(manager.IsCurrentMapLast());
  // With a single map, 0 is the only valid index; the numbers just above and below it are refused.
  EXPECT_FALSE(manager._SaveArchiveMapStatus(1));
  EXPECT_FALSE(manager._SaveArchiveMapStatus(-1));
  manager.MapStatus()->SaveLastActiveTimeToNow();
  EXPECT_TRUE(manager.SaveArchiveMapStatus());
}

// Before Initialize nothing has been loaded, so a save would replace a player's file with blank
// data. The calls return false and create no file, and the map status is still null.
TEST(ArchiveManagerTest, SavesDoNothingBeforeInitialize) {
  ArchiveEnvironment env;
  ArchiveManager manager;
  EXPECT_FALSE(manager.SaveArchiveItems());
  EXPECT_FALSE(manager.SaveArchiveStatus());
  EXPECT_FALSE(manager.SaveArchiveMapStatus());
  EXPECT_EQ(manager.MapStatus(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(env.folder()));
}

TEST(ArchiveManagerTest, EverySaveWritesItsOwnFile) {
  ArchiveEnvironment env;
  ArchiveManager manager;
  manager.Initialize();
  // Each value differs from what a start in an empty folder gives, for example 75 money against
  // 50, so the second manager can only have it from the files.
  manager.Items().SetMoney(75);
  manager.Status().SetBlockPieceAt(1, DescriptorElement::QZBlockPieceType::Level2);
  manager.Tutorial().AddTutorialShowCountForTutorialID(Define::TutorialIDTapFast, 1);
  manager.BoosterStatus().BoosterAutoTapRemainedTime = 30;
  ASSERT_TRUE(manager.SaveArchiveItems());
  ASSERT_TRUE(manager.SaveArchiveStatus());
  ASSERT_TRUE(manager.SaveArchiveTutorial());
  ASSERT_TRUE(manager.SaveArchiveBoosterStatus());
  ASSERT_TRUE(manager.SaveArchiveOption());
  ASSERT_TRUE(manager.SaveArchiveLevelLog());
  ASSERT_TRUE(manager.SaveArchiveGalleryIncome());

  ArchiveManager next;
  next.Initialize();
  EXPECT_EQ(next.Items().Money(), 75.0f);
  EXPECT_EQ(next.Status().GetRetainedBlockPieceCount(DescriptorElement::QZBlockPieceType::Level2), 1);
  EXPECT_EQ(next.Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDTapFast), 1);
  EXPECT_EQ(next.BoosterStatus().BoosterAutoTapRemainedTime, 30.0f);
}

// The probe must cope with no engine being alive and answer false, not fail.
TEST(ArchiveManagerTest, LevelProbeWithoutAnEngineIsFalse) {
  ArchiveManager manager;
  EXPECT_FALSE(manager._IsLevelExist(1));
}

}  // namespace

namespace {

TEST(ArchiveManagerTest, FailedSaveIsReportedAndKeepsMemory) {
  archivetest::ArchiveEnvironment env;
  ArchiveManager manager;
  manager.Initialize();
  manager.Items().SetMoney(123);
  // Created after Initialize, so that it holds only messages from the failing save.
  tb::LogCapture log;
  {
    // No file may grow past 8 bytes while this lives, so the write breaks off midway. The 50
    // written by Initialize must survive, which means the old file may not be touched until a new
    // one is complete.
    archivetest::FileSizeLimit limit(8);
    EXPECT_FALSE(manager.SaveArchiveItems());
  }
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "qeldata2"));
  EXPECT_EQ(manager.Items().Money(), 123.0f);
  ArchiveItems onDisk;
  ASSERT_TRUE(onDisk.Load(env.PathOf("qeldata2")));
  EXPECT_EQ(onDisk.Money(), 50.0f);
}

}  // namespace

namespace {

using namespace archivetest;
using tbtest::ScopedFileFault;

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper, not
// the test that called it. MoneyOnDisk returns a value and therefore uses EXPECT_TRUE.
void SaveMoney(const std::string& path, float money) {
  ArchiveItems items;
  items.SetMoney(money);
  ASSERT_TRUE(items.Save(path));
}

float MoneyOnDisk(const std::string& path) {
  ArchiveItems items;
  EXPECT_TRUE(items.Load(path));
  return items.Money();
}

TEST(ArchiveManagerTest, ReadErrorKeepsTheFileAndPlaysOnDefaults) {
  ArchiveEnvironment env;
  SaveMoney(env.PathOf("qeldata2"), 150);
  const auto bytes = tb::ReadFile(env.PathOf("qeldata2"));
  {
    // A file that cannot be read may still be good, unlike one whose content is damaged. The
    // manager therefore plays on defaults but neither moves nor rewrites the file for the rest of
    // its life.
    ScopedFileFault fault(tb::FileFault::ReadError, env.PathOf("qeldata2"));
    tb::LogCapture log;
    ArchiveManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.Items().Money(), 50.0f) << "defaults in memory";
    manager.Items().SetMoney(60);
    EXPECT_FALSE(manager.SaveArchiveItems());
    EXPECT_FALSE(manager.SaveArchiveItems());
    EXPECT_TRUE(manager.SaveArchiveOption()) << "other files go on as usual";
    // One warning in total, covering the load and both refused saves; the refused saves add no
    // errors either.
    EXPECT_EQ(log.Count(tb::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "cannot read the save file " + env.PathOf("qeldata2")));
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
  }
  EXPECT_EQ(tb::ReadFile(env.PathOf("qeldata2")), bytes) << "not overwritten";
  EXPECT_FALSE(tb::FileExists(env.PathOf("qeldata2.bad.1"))) << "not set aside";
  ArchiveManager next;
  next.Initialize();
  // With the fault gone, a new manager reads the untouched file and the 150 is back. The 60 set in
  // between was never stored.
  EXPECT_EQ(next.Items().Money(), 150.0f);
}

TEST(ArchiveManagerTest, EachDamagedFileGetsItsOwnCopy) {
  ArchiveEnvironment env;
  for (int round = 1; round <= 3; ++round) {
    // Each round damages the file afresh and starts a new manager. In round 2 the name ending in
    // .bad.1 is taken, so the copy goes to .bad.2, and the older copy keeps its content.
    tb::WriteFileAtomic(env.PathOf("qeldata2"), "damaged " + std::to_string(round));
    ArchiveManager manager;
    tb::LogCapture log;
    manager.Initialize();
    EXPECT_EQ(manager.Items().Money(), 50.0f);
  }
  for (int round = 1; round <= 3; ++round) {
    auto copy = tb::ReadFile(env.PathOf("qeldata2.bad." + std::to_string(round)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy->data()), copy->size()),
              "damaged " + std::to_string(round));
  }
  EXPECT_EQ(MoneyOnDisk(env.PathOf("qeldata2")), 50.0f);
}

// If the damaged file cannot be moved away, writing defaults over it would destroy the only copy.
// The manager then works in memory and refuses to save that file.
TEST(ArchiveManagerTest, DamagedFileThatCannotBeSetAsideIsKept) {
  struct Case {
    const char* name;
    bool copiesTaken;
    tb::FileFault fault;
    const char* why;
  };
  const Case cases[] = {{"every copy taken", true, tb::FileFault::None, "taken"},
                        {"read-only folder", false, tb::FileFault::ReadOnlyFolder, "Read-only"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArchiveEnvironment env;
    ASSERT_TRUE(tb::DataFolder::Open());
    // Written before the fault starts, because a read-only folder would refuse these writes as
    // well.
    tb::WriteFileAtomic(env.PathOf("qeldata2"), "damaged");
    // Fills every copy name the manager may use. For the read-only case copiesTaken is false and
    // the loop ends at once.
    for (int n = 1; c.copiesTaken && n <= ArchiveManager::kSetAsideCopies; ++n)
      tb::WriteFileAtomic(env.PathOf("qeldata2.bad." + std::to_string(n)), "older");
    ScopedFileFault fault(c.fault, env.folder());
    tb::LogCapture log;
    ArchiveManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.Items().Money(), 50.0f);
    EXPECT_FALSE(manager.SaveArchiveItems());
    EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "could not be set aside"));
    EXPECT_TRUE(log.Has(tb::LogLevel::Warning, c.why));
    auto kept = tb::ReadFile(env.PathOf("qeldata2"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept->data()), kept->size()), "damaged");
  }
}

// A folder that turns read-only in play: one error per file when its saves
// start failing, one line when they work again, nothing in between.
TEST(ArchiveManagerTest, SavesThatStartFailingAreReportedOncePerFile) {
  ArchiveEnvironment env;
  ArchiveManager manager;
  manager.Initialize();
  tb::LogCapture log;
  // Counts the entries of one level that mention the file's full path; each match adds 1 to n.
  const auto lines = [&](tb::LogLevel level, const char* file) {
    int n = 0;
    for (const auto& entry : log.Entries())
      n += entry.level == level && entry.text.find(env.PathOf(file)) != std::string::npos;
    return n;
  };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      ScopedFileFault fault(tb::FileFault::ReadOnlyFolder, env.folder());
      // Five failed saves in a row must add a single error per file. The last one leaves 4 as the
      // money, which is the value the later good saves write.
      for (int i = 0; i < 5; ++i) {
        manager.Items().SetMoney(static_cast<float>(i));
        EXPECT_FALSE(manager.SaveArchiveItems());
        EXPECT_FALSE(manager.SaveArchiveStatus());
      }
    }
    EXPECT_EQ(lines(tb::LogLevel::Error, "qeldata2"), round);
    EXPECT_EQ(lines(tb::LogLevel::Error, "qeldata3"), round);
    EXPECT_TRUE(manager.SaveArchiveItems());
    EXPECT_TRUE(manager.SaveArchiveItems());
    // The second good save adds no line. Success also arms the error report again, which is why
    // round 2 logs one more error.
    EXPECT_EQ(lines(tb::LogLevel::Info, "qeldata2"), round) << "written again, said once";
    EXPECT_EQ(lines(tb::LogLevel::Info, "qeldata3"), round - 1) << "not saved yet";
    EXPECT_TRUE(manager.SaveArchiveStatus());
    EXPECT_EQ(lines(tb::LogLevel::Info, "qeldata3"), round);
  }
  // Two rounds, two files, and one error plus one info line for each: 2 * 2 * 2 = 8. Anything
  // logged beyond that is noise.
  EXPECT_EQ(log.Entries().size(), 8u);
  EXPECT_EQ(MoneyOnDisk(env.PathOf("qeldata2")), 4.0f);
}

TEST(ArchiveManagerTest, FullDiskOrReadOnlyFolderKeepsFileAndMemory) {
  for (tb::FileFault kind : {tb::FileFault::DiskFull, tb::FileFault::ReadOnlyFolder}) {
    ArchiveEnvironment env;
    ArchiveManager manager;
    // Has to run before the fault, so that a good file with 50 is on disk for the failed save to
    // leave alone.
    manager.Initialize();
    manager.Items().SetMoney(123);
    tb::LogCapture log;
    {
      ScopedFileFault fault(kind, env.folder());
      EXPECT_FALSE(manager.SaveArchiveItems());
    }
    EXPECT_TRUE(log.Has(tb::LogLevel::Error, "qeldata2"));
    EXPECT_EQ(manager.Items().Money(), 123.0f);
    EXPECT_EQ(MoneyOnDisk(env.PathOf("qeldata2")), 50.0f);
    // A failed save does not block the file for good, unlike a file that could not be read at the
    // start: the next attempt writes the 123 kept in memory.
    EXPECT_TRUE(manager.SaveArchiveItems()) << "saving works again once the fault is gone";
    EXPECT_EQ(MoneyOnDisk(env.PathOf("qeldata2")), 123.0f);
  }
}

}  // namespace
