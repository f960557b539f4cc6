/*
 * Checks how the gallery builds up income and how the map archive measures time away, both against
 * a clock that the tests move by hand. Registered figures earn from their own start time, while
 * the claim badge depends on the time since the last claim. A refresh brings the total up to date
 * after the clock moves, and a reset restarts both kinds of time.
 */
#include <gtest/gtest.h>

#include "foundation/ArchiveGalleryIncome.h"
#include "foundation/ArchiveMapStatus.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;
using BlockType = DescriptorElement::QZBlockType;

TEST(ArchiveGalleryIncomeTest, IncomeGrowsWithTimeAndTheBadgeWaits300Seconds) {
  ArchiveEnvironment env;
  ArchiveGalleryIncome gallery;
  gallery.AddGalleryIncomeEarningBlock(BlockType::Bear);
  gallery.AddGalleryIncomeEarningBlock(BlockType::Dog);
  struct Step {
    double seconds;  // since the last claim
    float total;
    bool badge;
  };
  // Two figures together earn 1.2 per second: 120 s gives 144 and 300 s gives 360. At 5000 s the
  // product would be 6000, but the total stops at 720, which is reached after 600 s.
  const Step steps[] = {{120, 144.0f, false}, {299, 358.8f, false}, {300, 360.0f, true}, {5000, 720.0f, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.seconds);
    // Set from the fixed start and not added to the previous step, so each row stands on its own.
    env.SetNow(kStartTicks + static_cast<tb::Ticks>(s.seconds * tb::kTicksPerSecond));
    gallery.RefreshCurrentGalleryIncome();
    EXPECT_FLOAT_EQ(gallery.GetTotalGalleryIncome(), s.total);
    EXPECT_FLOAT_EQ(gallery.GetMaximumGalleryIncome(), 720.0f);
    EXPECT_EQ(gallery.CanShowClaimNotification(), s.badge);
  }
  gallery.GalleryIncomeReset();
  EXPECT_EQ(gallery.GetTotalGalleryIncome(), 0.0f);
  EXPECT_FALSE(gallery.CanShowClaimNotification());
  EXPECT_EQ(gallery.LastClaimTime.ticks(), env.now());
  for (const auto& [type, since] : gallery.GetGalleryIncomeBlocks()) EXPECT_EQ(since.ticks(), env.now());
  EXPECT_EQ(gallery.GetGalleryIncomeBlocks().begin()->first, BlockType::Bear) << "figures keep their places";
}

TEST(ArchiveGalleryIncomeTest, NoFigureNoIncomeAndReRegisteringChangesNothing) {
  ArchiveEnvironment env;
  ArchiveGalleryIncome gallery;
  // Well past the 300 seconds, so the missing badge below is due to there being no figure and not
  // to the time.
  env.AdvanceSeconds(1000);
  gallery.RefreshCurrentGalleryIncome();
  EXPECT_EQ(gallery.GetTotalGalleryIncome(), 0.0f);
  EXPECT_FALSE(gallery.CanShowClaimNotification());

  gallery.AddGalleryIncomeEarningBlock(BlockType::Shark);
  tb::Ticks registered = env.now();
  EXPECT_EQ(gallery.LastClaimTime.ticks(), registered) << "the first figure restarts the claim clock";
  env.AdvanceSeconds(50);
  gallery.AddGalleryIncomeEarningBlock(BlockType::Shark);
  EXPECT_EQ(gallery.LastClaimTime.ticks(), registered);
  EXPECT_EQ(gallery.GetGalleryIncomeBlocks().Find(BlockType::Shark)->ticks(), registered);
  gallery.AddGalleryIncomeEarningBlock(BlockType::Dog);
  EXPECT_EQ(gallery.LastClaimTime.ticks(), registered) << "only the first figure restarts it";
}

TEST(ArchiveMapStatusTest, ElapsedSecondsSinceLastActive) {
  ArchiveEnvironment env;
  ArchiveMapStatus status;
  EXPECT_EQ(status.GetElapsedSecondsFromLastActiveTime(), 0.0f) << "never active";
  // The default date lies ahead of the test clock. A last active time in the future gives 0, as
  // with the clock set back below.
  EXPECT_EQ(status.LastActiveTime().Year(), 2123);
  status.SaveLastActiveTimeToNow();
  env.AdvanceSeconds(45);
  EXPECT_FLOAT_EQ(status.GetElapsedSecondsFromLastActiveTime(), 45.0f);
  // Leaves the clock 55 seconds before the saved time.
  env.AdvanceSeconds(-100);
  EXPECT_EQ(status.GetElapsedSecondsFromLastActiveTime(), 0.0f) << "a clock set back gives 0";
}

}  // namespace
