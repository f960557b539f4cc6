/*
 * Checks the counters of ArchiveTutorial and ArchiveLevelLog, in memory and through files. Both
 * keep several tables side by side, so the tests look for counts that leak from one into another.
 * Hand-made images show how the tutorial load treats bad string keys.
 */
#include <gtest/gtest.h>

#include "foundation/ArchiveLevelLog.h"
#include "foundation/ArchiveTutorial.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;

TEST(ArchiveTutorialTest, CountsByIdLevelAndPair) {
  ArchiveTutorial tutorial;
  EXPECT_EQ(tutorial.GetTutorialMergeShowCount(0), 0);
  tutorial.AddTutorialMergeShowCouint(0, 1);
  EXPECT_EQ(tutorial.GetTutorialMergeShowCount(0), 1);
  // The merge and drag counters are kept in the table by tutorial ID. Merge index 0 is stored
  // under 100001, and drag index 4 under 200001 + 4 = 200005.
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(100001), 1);
  tutorial.AddTutorialDragAndInstallShowCount(4, 2);
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(200005), 2);
  tutorial.AddTutorialShowCountForTutorialID(1001, 1);
  // Adding accumulates: 1 and then 2 give 3.
  tutorial.AddTutorialShowCountForTutorialID(1001, 2);
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(1001), 3);
  EXPECT_EQ(ArchiveTutorial::_ToKeyForTwoInt(3, 1002), "3-1002");
  tutorial.AddTutorialShowCountForTutorialID(3, 1002, 1);
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(3, 1002), 1);
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(31, 2), 0);
  tutorial.AddTutorialLevelShownCount(5, 1);
  EXPECT_EQ(tutorial.GetTutorialLevelShownCount(5), 1);
  EXPECT_EQ(tutorial.GetTutorialShowCountForTutorialID(5), 0) << "the three tables are separate";
}

TEST(ArchiveLevelLogTest, ThreeMapsStaySeparateThroughAFile) {
  ArchiveEnvironment env;
  ArchiveLevelLog log;
  log.AddLevelStartLog(1, 2);
  // Different levels and counts per map, so that a swapped order between save and load would show.
  log.AddLevelCompleteSuccessLog(1, 1);
  log.AddLevelCompleteFailLog(2, 3);
  ASSERT_TRUE(log.Save(env.PathOf("qeldata_ll")));
  ArchiveLevelLog back;
  ASSERT_TRUE(back.Load(env.PathOf("qeldata_ll")));
  EXPECT_EQ(back.GetLevelStartLogCount(1), 2);
  EXPECT_EQ(back.GetLevelCompleteSuccessLogCount(1), 1);
  EXPECT_EQ(back.GetLevelCompleteFailLogCount(2), 3);
  EXPECT_EQ(back.GetLevelCompleteFailLogCount(1), 0);
  EXPECT_EQ(back.GetLevelStartLogCount(2), 0);
}

TEST(ArchiveTutorialTest, InvalidUtf8KeyLoadsAsReplacement) {
  ArchiveEnvironment env;
  Image i;
  // The 0xFF byte cannot occur in UTF-8. The load turns it into U+FFFD, whose bytes are EF BF BD,
  // and keeps the entry with its count of 4.
  i.I32(0x3210EF21).I32(1).I32(0).I32(1).Str("3-\xFF").I32(4).I32(0);
  ArchiveTutorial tutorial;
  ASSERT_TRUE(LoadFromBytes(tutorial, env.PathOf("qeldata_t"), i.bytes()));
  Image expected;
  // Three more zero fields than the input: the load accepts a file that ends earlier, and the save
  // writes the full layout.
  expected.I32(0x3210EF21).I32(1).I32(0).I32(1).Str("3-\xEF\xBF\xBD").I32(4).I32(0).I32(0).I32(0).I32(0);
  EXPECT_EQ(SaveToBytes(tutorial), expected.bytes());
}

TEST(ArchiveTutorialTest, OverlongStringPrefixFailsTheLoad) {
  ArchiveEnvironment env;
  Image i;
  // A length is stored in groups of 7 bits, the high bit meaning that more follow. Five bytes are
  // enough for 32 bits, so a fifth byte that still asks for another makes the load fail.
  i.I32(0x3210EF21).I32(1).I32(0).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}).I32(4).I32(0);
  ArchiveTutorial tutorial;
  EXPECT_FALSE(LoadFromBytes(tutorial, env.PathOf("qeldata_t"), i.bytes()));
  Image negative;
  // Five bytes are allowed, but these set all 32 bits, which is a length of -1.
  negative.I32(0x3210EF21).I32(1).I32(0).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).I32(4).I32(0);
  EXPECT_FALSE(LoadFromBytes(tutorial, env.PathOf("qeldata_t"), negative.bytes()));
}

}  // namespace
