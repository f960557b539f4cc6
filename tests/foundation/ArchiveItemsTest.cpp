/*
 * Checks how the items, booster and option archives treat values that are odd but readable, both
 * from small file images and through their setters. Balances and times are brought into range on
 * loading, while other fields are taken as they are. The block list is addressed by position, and
 * the current block is a position too, which decides what happens after a cleanup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/ArchiveBoosterStatus.h"
#include "foundation/ArchiveItems.h"
#include "foundation/ArchiveOption.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;
using BlockType = DescriptorElement::QZBlockType;

// The bytes set to 9 and the ticket count of -4 are deliberately unusual; the file must still
// load. The list is empty, and the three fields after it are the income level, auto tap and speed
// up. The image ends there because the rest of the layout is not read.
Image ItemsFile(double money, std::int32_t gem, std::int32_t income) {
  Image i;
  return i.I32(0x423F34DB).I32(1).U8(9).U8(9).F64(money).I32(gem).I32(-4).I32(0).I32(0).I32(income).I32(-1).I32(0);
}

TEST(ArchiveItemsTest, BalancesFromAFileAreClampedButIncomeLevelIsNot) {
  ArchiveEnvironment env;
  const float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    double money;
    float expected;
  };
  // NaN and both directions of overflow give 0. 1e300 is finite as a double but has no float
  // value, and it too becomes 0 and not the largest float. 0.1 must equal 0.1f exactly, so the
  // double is rounded to float once.
  const Case cases[] = {
      {-5.0, 0.0f},  {12.25, 12.25f}, {std::nan(""), 0.0f}, {std::numeric_limits<double>::infinity(), 0.0f},
      {1e300, 0.0f}, {-1e300, 0.0f},  {0.1, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    ArchiveItems items;
    ASSERT_TRUE(LoadFromBytes(items, env.PathOf("qeldata2"), ItemsFile(c.money, -3, -5).bytes()));
    EXPECT_EQ(items.Money(), c.expected);
    EXPECT_EQ(items.Gem(), 0);
    EXPECT_EQ(items.VideoTicket(), 0);
    // Negative levels and booster counts pass through unchanged, unlike the balances above.
    EXPECT_EQ(items.UpgradeLevelIncome, -5);
    EXPECT_EQ(items.BoosterAutoTap, -1);
  }
  ArchiveItems items;
  // The setter applies the same rule as loading, so neither way in can leave a negative or
  // non-finite balance.
  for (float bad : {-1.0f, kInf, -kInf, std::nanf("")}) {
    items.SetMoney(bad);
    EXPECT_EQ(items.Money(), 0.0f);
  }
  items.SetGem(-1);
  items.SetVideoTicket(-1);
  EXPECT_EQ(items.Gem(), 0);
  EXPECT_EQ(items.VideoTicket(), 0);
}

TEST(ArchiveItemsTest, RetainedBlocks) {
  ArchiveItems items;
  items.AddBlock(BlockType::Bear);
  // Adding a block again changes nothing, so Shark ends up at position 1 and the count is 2.
  items.AddBlock(BlockType::Bear);
  items.AddBlock(BlockType::Shark);
  EXPECT_EQ(items.GetRetainedBlockCount(), 2);
  EXPECT_EQ(items.FindRetainedBlock(BlockType::Shark), 1);
  EXPECT_EQ(items.FindRetainedBlock(BlockType::Dog), -1);
  EXPECT_EQ(items.GetRetainedBlock(-1), BlockType::None);
  EXPECT_EQ(items.GetRetainedBlock(2), BlockType::None);
  // Position 0 is current until another block is selected.
  EXPECT_EQ(items.GetCurrentBlockType(), BlockType::Bear);
  items.SetCurrentBlock(BlockType::Shark);
  EXPECT_EQ(items.GetCurrentBlockType(), BlockType::Shark);
  // Dog is not in the list, so the selection is ignored and Shark stays current.
  items.SetCurrentBlock(BlockType::Dog);
  EXPECT_EQ(items.GetCurrentBlockType(), BlockType::Shark);
}

TEST(ArchiveItemsTest, CutInsideTheListKeepsWhatWasRead) {
  ArchiveEnvironment env;
  Image i;
  // The list announces five entries but the file ends after two. The load reports failure, yet the
  // balances and both blocks stay in the archive, whereas a wrong signature leaves only defaults.
  i.I32(0x423F34DB).I32(1).U8(0).U8(0).F64(80.0).I32(4).I32(2).I32(1).I32(5).I32(701).I32(801);
  ArchiveItems items;
  EXPECT_FALSE(LoadFromBytes(items, env.PathOf("qeldata2"), i.bytes()));
  EXPECT_EQ(items.Money(), 80.0f);
  EXPECT_EQ(items.Gem(), 4);
  EXPECT_EQ(items.GetRetainedBlockCount(), 2);
  EXPECT_EQ(items.GetRetainedBlock(1), BlockType::Dog);
  EXPECT_EQ(items.UpgradeLevelIncome, 1) << "fields after the cut keep their defaults";
}

TEST(ArchiveItemsTest, NegativeListCountReadsNoEntries) {
  ArchiveEnvironment env;
  Image i;
  // The count of -3 uses up no entries, so reading goes on directly behind it: 9 becomes the
  // income level, 8 auto tap and 7 speed up.
  i.I32(0x423F34DB).I32(1).U8(0).U8(0).F64(1.0).I32(0).I32(0).I32(0).I32(-3).I32(9).I32(8).I32(7);
  ArchiveItems items;
  ASSERT_TRUE(LoadFromBytes(items, env.PathOf("qeldata2"), i.bytes()));
  EXPECT_EQ(items.GetRetainedBlockCount(), 0);
  EXPECT_EQ(items.UpgradeLevelIncome, 9);
  EXPECT_EQ(items.BoosterSpeedUp, 7);
}

TEST(ArchiveItemsTest, ClearKeepsTheCurrentBlockIndex) {
  ArchiveItems items;
  items.AddBlock(BlockType::Bear);
  items.AddBlock(BlockType::Dog);
  items.SetCurrentBlock(BlockType::Dog);
  items.SetMoney(5);
  items.UpgradeLevelIncome = 4;
  items.Cleanup();
  EXPECT_EQ(items.Money(), 0.0f);
  EXPECT_EQ(items.UpgradeLevelIncome, 1);
  EXPECT_EQ(items.GetRetainedBlockCount(), 0);
  items.AddBlock(BlockType::Bear);
  items.AddBlock(BlockType::Shark);
  // Position 1 survived the cleanup, so the second block added is current. Had the position gone
  // back to 0, this would be Bear.
  EXPECT_EQ(items.GetCurrentBlockType(), BlockType::Shark);
}

TEST(ArchiveBoosterStatusTest, TimesAreNarrowedToFloatAndNonFiniteOnesStop) {
  ArchiveEnvironment env;
  struct Case {
    double stored;
    float expected;
  };
  const Case cases[] = {{12.5, 12.5f},
                        {0.1, 0.1f},
                        {1.0 / 3.0, 1.0f / 3.0f},
                        {std::nan(""), 0.0f},
                        {-std::numeric_limits<double>::infinity(), 0.0f},
                        {1e300, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Image i;
    // Ends after the two times; the 12 bytes that follow in a full file are not needed for
    // loading.
    i.I32(0x42A2B1C5).I32(1).F64(c.stored).F64(c.stored);
    ArchiveBoosterStatus booster;
    ASSERT_TRUE(LoadFromBytes(booster, env.PathOf("qeldata_b"), i.bytes()));
    EXPECT_EQ(booster.BoosterAutoTapRemainedTime, c.expected);
    EXPECT_EQ(booster.BoosterSpeedUpRemainedTime, c.expected);
  }
}

TEST(ArchiveOptionTest, ReservedFieldsAreReadBackAndClearKeepsTheDate) {
  ArchiveEnvironment env;
  Image i;
  i.I32(0x1DC53F3E).I32(1).U8(0).U8(7).UtcTime(kStartTicks - 86400 * tb::kTicksPerSecond).U8(1);
  // Different values in the five reserved fields, so that a dropped or swapped one shows in the
  // saved bytes.
  i.I32(1).I32(2).I32(3).I32(4).I32(5);
  ArchiveOption option;
  ASSERT_TRUE(LoadFromBytes(option, env.PathOf("qeldata1"), i.bytes()));
  EXPECT_FALSE(option.Sfx());
  EXPECT_TRUE(option.Vibration()) << "any non-zero byte is true";
  EXPECT_TRUE(option.ShowHandTrailOnPlaying());
  EXPECT_EQ(option.FirstInstallationDate().ticks(), kStartTicks - 86400 * tb::kTicksPerSecond);
  Bytes saved = SaveToBytes(option);
  Bytes expected = i.bytes();
  // Offset 9 is the second flag, after 8 bytes of signature and version and the first flag. It was
  // read from 7, and it is the only byte that changes on saving.
  expected[9] = std::byte{1};  // written back as 1
  EXPECT_EQ(saved, expected);

  option.Cleanup();
  EXPECT_TRUE(option.Sfx());
  EXPECT_TRUE(option.ShowHandTrailOnPlaying());
  EXPECT_EQ(option.FirstInstallationDate().ticks(), kStartTicks - 86400 * tb::kTicksPerSecond);
}

}  // namespace
