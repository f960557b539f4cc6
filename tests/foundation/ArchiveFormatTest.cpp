// Every archive class against a file image built by hand from its layout:
// byte-exact writing, loading, and the damaged variants of that image.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/ArchiveBoosterStatus.h"
#include "foundation/ArchiveGalleryIncome.h"
#include "foundation/ArchiveItems.h"
#include "foundation/ArchiveLevelLog.h"
#include "foundation/ArchiveMapStatus.h"
#include "foundation/ArchiveOption.h"
#include "foundation/ArchiveStatus.h"
#include "foundation/ArchiveTutorial.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;
using BlockType = DescriptorElement::QZBlockType;
using PieceType = DescriptorElement::QZBlockPieceType;

constexpr tb::Ticks kDay = tb::kTicksPerDay;
constexpr tb::Ticks kSecond = tb::kTicksPerSecond;

// One archive class as a test parameter. fill and image describe the same state from two sides,
// and the tests compare the saved bytes with the image, so a change to one needs the matching
// change in the other.
struct ArchiveCase {
  // Becomes the suffix of the test name, so gtest needs it to be unique and free of spaces and
  // punctuation.
  const char* name;
  std::function<std::unique_ptr<FileArchiveBase>()> make;
  // Changes the fresh archive into the state of `image`.
  std::function<void(FileArchiveBase&, ArchiveEnvironment&)> fill;
  // The image of the filled archive; records the offset of every count field.
  std::function<Image(std::vector<std::size_t>& counts)> image;
  // Bytes at the end of the image that are written but not read.
  std::size_t unreadTail;
  // False when the signature is followed directly by other data, as in MapStatus, where byte 4
  // already belongs to the timestamp. The version half of the signature test is then left out.
  bool hasVersion;
  // A file with a key (or list entry) twice, and how the loaded archive saves it.
  std::function<Image()> duplicated, deduplicated;
};

// The reference form of dynamic_cast throws std::bad_cast when fill and make disagree on the
// class, so a wrong pairing fails the test instead of touching a foreign object.
template <class T>
T& As(FileArchiveBase& a) {
  return dynamic_cast<T&>(a);
}

// Each call builds a new object, so no state carries over between tests. The archive has to be
// made after the ArchiveEnvironment, because some defaults are taken from the clock that it
// controls.
template <class T>
std::function<std::unique_ptr<FileArchiveBase>()> Maker() {
  return [] { return std::make_unique<T>(); };
}

// The count lies at offset 30: 4 + 4 for signature and version, 1 + 1 + 8 for two bytes and the
// money, 3 * 4 for the integers. Three read fields follow the list, then five zeros that form the
// 20 unread bytes.
Image ItemsImage(std::vector<std::size_t>& counts, std::initializer_list<std::int32_t> figures) {
  Image i;
  // The last value is the position of the current block in the list, not its type: fill selects
  // Dog, the second block added, which gives 1.
  i.I32(0x423F34DB).I32(1).U8(0).U8(0).F64(1234.5).I32(7).I32(3).I32(1);
  counts.push_back(i.size());
  i.I32(static_cast<std::int32_t>(figures.size()));
  for (std::int32_t f : figures) i.I32(f);
  return i.I32(12).I32(2).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0);
}

// Three collections lie between fixed fields, and each offset is recorded just before its count is
// appended. Recording it later would make the oversized-count test damage an entry instead of the
// count.
Image StatusImage(std::vector<std::size_t>& counts, std::initializer_list<std::pair<int, int>> fails) {
  Image i;
  i.I32(0x32DE32F3).I32(1);
  counts.push_back(i.size());
  i.I32(static_cast<std::int32_t>(fails.size()));
  for (auto [level, count] : fails) i.I32(level).I32(count);
  i.I32(4).I32(2).U8(1).I32(5);
  counts.push_back(i.size());
  // Two pairs of position and piece level: position 0 holds level 3 and position 2 holds level 1.
  // Position 1 was not set and takes no space in the file.
  i.I32(2).I32(0).I32(3).I32(2).I32(1);
  i.U8(1).UtcTime(kStartTicks + kDay).UtcTime(kStartTicks + 2 * kDay);
  counts.push_back(i.size());
  i.I32(2).Str("12-0").U8(1).Str("3-1").U8(1);
  return i.I32(2).I32(701).I32(0).I32(0).I32(0).I32(0);
}

// Three collections in a row: shown counts by level, counts under a text key, and counts under a
// numeric ID. Only the second varies, since it is the one used for the duplicate-key case.
Image TutorialImage(std::vector<std::size_t>& counts, std::initializer_list<std::pair<const char*, int>> cta) {
  Image i;
  i.I32(0x3210EF21).I32(1);
  counts.push_back(i.size());
  i.I32(1).I32(1).I32(2);
  counts.push_back(i.size());
  i.I32(static_cast<std::int32_t>(cta.size()));
  for (auto [key, count] : cta) i.Str(key).I32(count);
  counts.push_back(i.size());
  i.I32(2).I32(1001).I32(3).I32(100001).I32(1);
  return i.I32(0).I32(0).I32(0);
}

// Starts, successes and failures are three separate collections of level and count, in that order.
// Fill uses different numbers for each, so that swapped collections would show up in the bytes.
Image LevelLogImage(std::vector<std::size_t>& counts, std::initializer_list<std::pair<int, int>> starts) {
  Image i;
  i.I32(0x327A30BA).I32(1);
  counts.push_back(i.size());
  i.I32(static_cast<std::int32_t>(starts.size()));
  for (auto [level, count] : starts) i.I32(level).I32(count);
  counts.push_back(i.size());
  i.I32(1).I32(1).I32(1);
  counts.push_back(i.size());
  i.I32(1).I32(2).I32(3);
  return i.I32(0).I32(0).I32(0);
}

// The first timestamp is the last claim time; after it each figure carries the time since which it
// has been earning.
Image GalleryImage(std::vector<std::size_t>& counts, std::initializer_list<std::pair<int, tb::Ticks>> figures) {
  Image i;
  i.I32(0x12119432).I32(1).UtcTime(kStartTicks);
  counts.push_back(i.size());
  i.I32(static_cast<std::int32_t>(figures.size()));
  for (auto [type, since] : figures) i.I32(type).UtcTime(since);
  return i.I32(0).I32(0);
}

std::vector<ArchiveCase> Cases() {
  // A throwaway target for the offsets. The lambdas below capture it by value because they run
  // after Cases has returned, and they are mutable because the image builders take a non-const
  // reference.
  std::vector<std::size_t> ignored;
  return {
      {"Items", Maker<ArchiveItems>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& items = As<ArchiveItems>(a);
         items.SetMoney(1234.5f);
         items.SetGem(7);
         items.SetVideoTicket(3);
         items.AddBlock(BlockType::Bear);
         items.AddBlock(BlockType::Dog);
         items.SetCurrentBlock(BlockType::Dog);
         items.UpgradeLevelIncome = 12;
         items.BoosterAutoTap = 2;
         items.BoosterSpeedUp = 1;
       },
       [](auto& counts) {
         return ItemsImage(counts, {701, 801});
       },
       20, true,
       [ignored]() mutable {
         return ItemsImage(ignored, {701, 701});
       },
       [ignored]() mutable {
         // Same image as the input: the block list is not keyed, so loading keeps a repeated
         // entry. This differs from AddBlock, which ignores a block that is already there.
         return ItemsImage(ignored, {701, 701});
       }},
      {"Option", Maker<ArchiveOption>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& option = As<ArchiveOption>(a);
         option.SetSfx(false);
         option.SetShowHandTrailOnPlaying(true);
       },
       [](auto&) {
         Image i;
         // Fill sets no date, so the timestamp here is the one the archive took from the clock
         // when it was made.
         return i.I32(0x1DC53F3E).I32(1).U8(0).U8(1).UtcTime(kStartTicks).U8(1).I32(0).I32(0).I32(0).I32(0).I32(0);
       },
       0, true, nullptr, nullptr},
      {"BoosterStatus", Maker<ArchiveBoosterStatus>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& booster = As<ArchiveBoosterStatus>(a);
         booster.BoosterAutoTapRemainedTime = 12.5f;
         booster.BoosterSpeedUpRemainedTime = 0.1f;
       },
       [](auto&) {
         Image i;
         // The second time is 0.1f widened to double, not the double 0.1. The member is a float,
         // and the two values differ in their low bytes.
         return i.I32(0x42A2B1C5).I32(1).F64(12.5).F64(0.1f).F32(0).F32(0).F32(0);
       },
       12, true, nullptr, nullptr},
      {"Status", Maker<ArchiveStatus>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& status = As<ArchiveStatus>(a);
         // Adding level 3 twice gives one entry with count 2, which is the pair {3, 2} in the
         // image.
         status.AddLevelFailCount(3);
         status.AddLevelFailCount(3);
         status.AddLevelFailCount(7);
         status.OpenedBlockPartCount = 4;
         status.WheelRotationCount = 2;
         status.IsNextPartReady = true;
         status.NumberOfBlockPieceCreated = 5;
         status.SetBlockPieceAt(0, PieceType::Level3);
         status.SetBlockPieceAt(2, PieceType::Level1);
         status.BlockPartCreated = true;
         status.NextDailyBonusTimeInShop = tb::DateTime(kStartTicks + kDay);
         status.NextDailyBonusTimeInBoosterShop = tb::DateTime(kStartTicks + 2 * kDay);
         // The two arguments are joined with a hyphen to form the stored key, here "12-0".
         status.AddLevelGemBonus(12, 0);
         status.AddLevelGemBonus(3, 1);
         status.BlockPieceBaseLevel = 2;
         status.LastOpenedBlockType = BlockType::Bear;
       },
       [](auto& counts) {
         return StatusImage(counts, {{3, 2}, {7, 1}});
       },
       16, true,
       [ignored]() mutable {
         // Level 3 comes first with 1 and last with 2. The loaded archive saves {3, 2}, {7, 1}:
         // the entry keeps its first place and takes the later value.
         return StatusImage(ignored, {{3, 1}, {7, 1}, {3, 2}});
       },
       [ignored]() mutable {
         return StatusImage(ignored, {{3, 2}, {7, 1}});
       }},
      {"Tutorial", Maker<ArchiveTutorial>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& tutorial = As<ArchiveTutorial>(a);
         tutorial.AddTutorialLevelShownCount(1, 2);
         tutorial.AddTutorialShowCountForTutorialID(3, 1002, 1);
         tutorial.AddTutorialShowCountForTutorialID(1001, 3);
         // Merge counts share the numeric collection with the tutorial IDs: argument 0 is stored
         // under key 100001, next to 1001.
         tutorial.AddTutorialMergeShowCouint(0, 1);
       },
       [](auto& counts) {
         return TutorialImage(counts, {{"3-1002", 1}});
       },
       12, true,
       [ignored]() mutable {
         return TutorialImage(ignored, {{"3-1002", 4}, {"1-1", 1}, {"3-1002", 1}});
       },
       [ignored]() mutable {
         // "3-1002" stays ahead of "1-1", which shows that entries are saved in the order they
         // were first read and are not sorted by key.
         return TutorialImage(ignored, {{"3-1002", 1}, {"1-1", 1}});
       }},
      {"LevelLog", Maker<ArchiveLevelLog>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) {
         auto& log = As<ArchiveLevelLog>(a);
         log.AddLevelStartLog(1, 2);
         log.AddLevelCompleteSuccessLog(1, 1);
         log.AddLevelCompleteFailLog(2, 3);
       },
       [](auto& counts) {
         return LevelLogImage(counts, {{1, 2}});
       },
       12, true,
       [ignored]() mutable {
         return LevelLogImage(ignored, {{1, 5}, {4, 1}, {1, 2}});
       },
       [ignored]() mutable {
         return LevelLogImage(ignored, {{1, 2}, {4, 1}});
       }},
      {"GalleryIncome", Maker<ArchiveGalleryIncome>(),
       [](FileArchiveBase& a, ArchiveEnvironment& env) {
         auto& gallery = As<ArchiveGalleryIncome>(a);
         gallery.AddGalleryIncomeEarningBlock(BlockType::Bear);
         // Gives the two figures different start times. The claim time stays at kStartTicks,
         // because only the first figure sets it.
         env.AdvanceSeconds(10);
         gallery.AddGalleryIncomeEarningBlock(BlockType::Dog);
       },
       [](auto& counts) {
         return GalleryImage(counts, {{701, kStartTicks}, {801, kStartTicks + 10 * kSecond}});
       },
       8, true,
       [ignored]() mutable {
         return GalleryImage(ignored, {{701, kStartTicks}, {801, kStartTicks}, {701, kStartTicks + kDay}});
       },
       [ignored]() mutable {
         return GalleryImage(ignored, {{701, kStartTicks + kDay}, {801, kStartTicks}});
       }},
      {"MapStatus", Maker<ArchiveMapStatus>(),
       [](FileArchiveBase& a, ArchiveEnvironment&) { As<ArchiveMapStatus>(a).SaveLastActiveTimeToNow(); },
       [](auto&) {
         Image i;
         return i.I32(0x243F769E).UtcTime(kStartTicks).I32(0).I32(0).I32(0).I32(0);
       },
       16, false, nullptr, nullptr},
  };
}

class ArchiveFormatTest : public ::testing::TestWithParam<ArchiveCase> {
 protected:
  // Loads `bytes` into a fresh archive from a file; the clock has moved on so
  // that nothing can pass the test by coinciding with a default.
  std::unique_ptr<FileArchiveBase> Load(const Bytes& bytes, bool expected) {
    auto archive = GetParam().make();
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The archive is returned after a failed load too, so callers can check what it then holds.
    EXPECT_EQ(LoadFromBytes(*archive, env.PathOf("archive"), bytes), expected);
    return archive;
  }
  Bytes DefaultBytes() {
    auto fresh = GetParam().make();
    return SaveToBytes(*fresh);
  }
  Bytes FilledImage(std::vector<std::size_t>* counts = nullptr) {
    std::vector<std::size_t> ignored;
    return GetParam().image(counts ? *counts : ignored).bytes();
  }

  // gtest builds a new fixture for each test, so clock changes made in one test do not reach the
  // next.
  ArchiveEnvironment env;
};

TEST_P(ArchiveFormatTest, WritesTheLayoutByteForByte) {
  auto archive = GetParam().make();
  GetParam().fill(*archive, env);
  EXPECT_EQ(SaveToBytes(*archive), FilledImage());
}

TEST_P(ArchiveFormatTest, HandBuiltImageLoadsAndSavesBackIdentically) {
  env.AdvanceSeconds(3 * 86400);
  auto archive = Load(FilledImage(), true);
  EXPECT_EQ(SaveToBytes(*archive), FilledImage());
}

TEST_P(ArchiveFormatTest, SaveThenLoadThroughTheFile) {
  auto archive = GetParam().make();
  GetParam().fill(*archive, env);
  ASSERT_TRUE(archive->Save(env.PathOf("file")));
  env.AdvanceSeconds(60);
  auto back = GetParam().make();
  ASSERT_TRUE(back->Load(env.PathOf("file")));
  // Compared with the hand-built image and not with the first archive, so an error made the same
  // way in saving and loading would still be seen.
  EXPECT_EQ(SaveToBytes(*back), FilledImage());
}

TEST_P(ArchiveFormatTest, WrongSignatureOrVersionLoadsDefaults) {
  env.AdvanceSeconds(3 * 86400);
  // Taken after the clock has moved, since some defaults contain the current time; the failed
  // loads below happen at the same moment and can match them exactly.
  Bytes defaults = DefaultBytes();
  Bytes foreign = FilledImage();
  foreign[0] ^= std::byte{0x01};
  EXPECT_EQ(SaveToBytes(*Load(foreign, false)), defaults);
  if (GetParam().hasVersion) {
    Bytes newer = FilledImage();
    // Integers are little-endian, so byte 4 is the low byte of the version and this turns version
    // 1 into 2.
    newer[4] = std::byte{2};
    EXPECT_EQ(SaveToBytes(*Load(newer, false)), defaults);
  }
}

TEST_P(ArchiveFormatTest, LoadsOnlyWhenEveryReadFieldIsThere) {
  Bytes full = FilledImage();
  // For Items the filled image has 74 bytes and 20 of them are unread, so sizes 0 to 53 must fail
  // and 54 to 74 must load.
  std::size_t readEnd = full.size() - GetParam().unreadTail;
  for (std::size_t size = 0; size <= full.size(); ++size) {
    SCOPED_TRACE(size);
    Load(Cut(full, size), size >= readEnd);
  }
  // Extra bytes after the layout are ignored.
  Bytes longer = full;
  longer.resize(full.size() + 7, std::byte{0xEE});
  Load(longer, true);
}

TEST_P(ArchiveFormatTest, OversizedCountFailsCleanly) {
  std::vector<std::size_t> counts;
  Bytes image = FilledImage(&counts);
  for (std::size_t at : counts) {
    // All three are positive as signed 32-bit values, since a negative count is read as an empty
    // list. Even 100 entries need more bytes than the image has left, so the load must fail
    // whether the count is huge or merely too large.
    for (std::uint32_t count : {0x7FFF'FFFFu, 0x0100'0000u, 100u}) {
      SCOPED_TRACE(testing::Message() << "count at " << at << " = " << count);
      Bytes damaged = image;
      for (int b = 0; b < 4; ++b) damaged[at + b] = static_cast<std::byte>(count >> (8 * b));
      Load(damaged, false);
    }
  }
}

TEST_P(ArchiveFormatTest, KeyReadTwiceKeepsTheLaterValueInTheFirstPlace) {
  // An empty std::function tests as false; the layouts without a collection pass nullptr here.
  if (!GetParam().duplicated) GTEST_SKIP() << "no collection in this layout";
  env.AdvanceSeconds(3 * 86400);
  auto archive = Load(GetParam().duplicated().bytes(), true);
  EXPECT_EQ(SaveToBytes(*archive), GetParam().deduplicated().bytes());
}

INSTANTIATE_TEST_SUITE_P(AllArchives, ArchiveFormatTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveFormatSizes, FreshFilesHaveTheirLayoutSizes) {
  ArchiveEnvironment env;
  struct Case {
    std::unique_ptr<FileArchiveBase> archive;
    std::size_t size;
  };
  // A fresh archive has empty collections, so these are the fixed bytes alone. Items, for example,
  // has 30 bytes before the count, 4 for the count, 12 for the read fields and 20 unread, which
  // makes 66. Option has to stay at index 1, as its signature bytes are checked below.
  Case cases[] = {{std::make_unique<ArchiveItems>(), 66},         {std::make_unique<ArchiveOption>(), 39},
                  {std::make_unique<ArchiveBoosterStatus>(), 36}, {std::make_unique<ArchiveStatus>(), 74},
                  {std::make_unique<ArchiveTutorial>(), 32},      {std::make_unique<ArchiveLevelLog>(), 32},
                  {std::make_unique<ArchiveGalleryIncome>(), 28}, {std::make_unique<ArchiveMapStatus>(), 28}};
  for (Case& c : cases) EXPECT_EQ(SaveToBytes(*c.archive).size(), c.size) << typeid(*c.archive).name();
  Bytes option = SaveToBytes(*cases[1].archive);
  EXPECT_EQ(std::vector<std::byte>(option.begin(), option.begin() + 4),
            (Bytes{std::byte{0x3E}, std::byte{0x3F}, std::byte{0xC5}, std::byte{0x1D}}));
}

TEST(ArchiveFormatTimestamps, StoredWithTheUtcKindBit) {
  ArchiveEnvironment env;
  ArchiveMapStatus status;
  status.SaveLastActiveTimeToNow();
  Bytes bytes = SaveToBytes(status);
  // Reassembles the eight bytes after the signature, lowest byte first. The leading hex digit 4 is
  // the UTC kind bit; the remaining bits are the ticks.
  std::uint64_t stored = 0;
  for (int b = 0; b < 8; ++b) stored |= static_cast<std::uint64_t>(bytes[4 + b]) << (8 * b);
  EXPECT_EQ(stored, 0x48DC0A5C9900C000u);
}

TEST(ArchiveFormatTimestamps, OutOfRangeTimestampFailsTheLoad) {
  ArchiveEnvironment env;
  // One tick past the maximum, and then the largest value that fits below the two kind bits, both
  // marked as UTC so that only the range can be at fault.
  for (std::int64_t bad : {kUtcBit | (tb::DateTime::kMaxTicks + 1), std::int64_t{0x3FFF'FFFF'FFFF'FFFF} | kUtcBit}) {
    Image i;
    i.I32(0x243F769E).I64(bad);
    ArchiveMapStatus status;
    EXPECT_FALSE(LoadFromBytes(status, env.PathOf("m"), i.bytes()));
  }
  // Other kinds are read back as UTC.
  Image local;
  // The top bit marks local time. The ticks must come back unchanged: only the kind is replaced,
  // with no time zone shift.
  local.I32(0x243F769E).I64(static_cast<std::int64_t>(0x8000'0000'0000'0000ull | kStartTicks));
  ArchiveMapStatus status;
  ASSERT_TRUE(LoadFromBytes(status, env.PathOf("m"), local.bytes()));
  EXPECT_EQ(status.LastActiveTime().kind(), tb::DateTimeKind::Utc);
  EXPECT_EQ(status.LastActiveTime().ticks(), kStartTicks);
}

}  // namespace
