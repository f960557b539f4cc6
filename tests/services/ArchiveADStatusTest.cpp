// The ad-status file "qeldata_ad": its 28-byte layout, damaged and foreign
// files, and the start-up delay it carries across runs.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/storage/File.h"
#include "services/ArchiveADStatus.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {
namespace {

using archivetest::Bytes;

Bytes ReadBytes(const std::string& path) { return tb::ReadWholeFile(path).bytes; }

// A failed ASSERT_TRUE returns from this helper only and the calling test runs on; the macro also
// requires the helper to return void.
void WriteBytes(const std::string& path, const Bytes& bytes) { ASSERT_TRUE(tb::WriteFileAtomic(path, bytes)); }

// Builds the file independently of ArchiveADStatus: 4 bytes of signature, 4 of version, 8 of count
// and 3 x 4 reserved make 28. The count fills bytes 8 to 15, so a cut at 12 splits it and a cut at
// 16 keeps it whole.
Bytes Encode(std::int32_t signature, std::int32_t version, double elapsed, std::size_t cutTo = 28) {
  tb::BinaryWriter writer;
  writer.WriteInt32(signature);
  writer.WriteInt32(version);
  writer.WriteFloat64(elapsed);
  for (int i = 0; i < 3; ++i) writer.WriteFloat32(0.0f);
  Bytes bytes(writer.bytes().begin(), writer.bytes().end());
  // Taking the smaller size keeps resize from padding a short buffer with zeros.
  bytes.resize(std::min(cutTo, bytes.size()));
  return bytes;
}

class ArchiveADStatusTest : public ServicesTest {};

TEST_F(ArchiveADStatusTest, SavesTwentyEightLittleEndianBytesAndReadsThemBack) {
  const std::string path = data.PathOf("qeldata_ad");
  ArchiveADStatus archive;
  // 123.25 is exact in both float and double, so the round trip can be compared for equality.
  archive.ElapsedForInterstitialADDelay = 123.25f;
  ASSERT_TRUE(archive.Save(path));
  const Bytes bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), ArchiveADStatus::kFileBytes);
  EXPECT_EQ(bytes, Encode(0x1233FE76, 1, 123.25));
  // The lowest byte of the signature 0x1233FE76 comes first and the highest, 0x12, fourth, which
  // pins the byte order apart from the writer that Encode uses.
  EXPECT_EQ(static_cast<int>(bytes[0]), 0x76);
  EXPECT_EQ(static_cast<int>(bytes[3]), 0x12);
  ArchiveADStatus read;
  ASSERT_TRUE(read.Load(path));
  EXPECT_EQ(read.ElapsedForInterstitialADDelay, 123.25f);
}

struct DamagedCase {
  const char* name;
  Bytes bytes;
  bool loads;
  float elapsed;
};

TEST_F(ArchiveADStatusTest, ForeignOrDamagedFilesCountFromZero) {
  const DamagedCase cases[] = {
      {"another signature", Encode(0x1233FE77, 1, 50), false, 0},
      {"another version", Encode(0x1233FE76, 2, 50), false, 0},
      {"cut inside the count", Encode(0x1233FE76, 1, 50, 12), false, 0},
      {"cut after the signature", Encode(0x1233FE76, 1, 50, 4), false, 0},
      {"empty", {}, false, 0},
      // The reserved values are never read.
      {"without the reserved values", Encode(0x1233FE76, 1, 50, 16), true, 50},
      {"a count beyond float range", Encode(0x1233FE76, 1, 1e300), true, std::numeric_limits<float>::infinity()},
  };
  const std::string path = data.PathOf("qeldata_ad");
  for (const DamagedCase& c : cases) {
    WriteBytes(path, c.bytes);
    ArchiveADStatus archive;
    // A value that no case expects: a refused file must reset the count to 0, not leave what was
    // there before.
    archive.ElapsedForInterstitialADDelay = 7;
    EXPECT_EQ(archive.Load(path), c.loads) << c.name;
    // Plain equality also covers the infinite count, where a difference would be not-a-number and
    // a tolerance check would fail.
    EXPECT_EQ(archive.ElapsedForInterstitialADDelay, c.elapsed) << c.name;
  }
}

TEST_F(ArchiveADStatusTest, WithoutAStartUpDelayTheFileIsNeverWritten) {
  ADManagerStandIn* ad = MakeHub();
  ASSERT_NE(ad, nullptr);
  // Well past the 5 s after which the delay loop would have saved for the first time.
  StepUntil(20);
  EXPECT_FALSE(std::filesystem::exists(data.PathOf("qeldata_ad")));
}

// The first run counts while paused, unlike the interstitial timer, which stands still outside
// Playing. The second run picks up the saved count and adds its own time.
TEST_F(ArchiveADStatusTest, TheStartUpDelayCountsInEveryStateIsSavedEachSecondAndSurvivesARestart) {
  GameState::gameState = GameState::State::Pause;
  ADManagerStandIn* ad = MakeHub({{"_interstitialInitialDelay", 300}});
  ASSERT_NE(ad, nullptr);
  StepUntil(4);
  EXPECT_FALSE(std::filesystem::exists(data.PathOf("qeldata_ad"))) << "the loop first waits 5 s";
  // Half a second past the tick at 10 s, so the last save holds about 10.
  StepUntil(10.5);
  ArchiveADStatus saved;
  ASSERT_TRUE(saved.Load(data.PathOf("qeldata_ad")));
  EXPECT_NEAR(saved.ElapsedForInterstitialADDelay, 10.0f, 0.1f);

  // The new engine counts time from zero again while the file stays, and ad is set again below
  // because the old pointer belonged to the engine that was replaced.
  StartEngine();
  GameState::gameState = GameState::State::Playing;
  ad = MakeHub({{"_interstitialInitialDelay", 300}});
  ASSERT_NE(ad, nullptr);
  Step();
  EXPECT_NEAR(ad->archiveADStatus().ElapsedForInterstitialADDelay, 10.0f, 0.1f);
  StepUntil(40);
  // Refused while the delay runs: true, and nothing shown.
  EXPECT_TRUE(ad->ShowInterstitial());
  // 40 s of play already satisfy the 30 s spacing, so the refusal comes from the delay, which
  // stands near 50 of 300. The tolerance of 1.1 covers the one-second ticks.
  EXPECT_EQ(ad->InterstitialsShown(), 0);
  EXPECT_NEAR(ad->archiveADStatus().ElapsedForInterstitialADDelay, 10.0f + 40.0f, 1.1f);
}

// The run loop's first wait of 5 s and its 1 s cycle, each seen from both sides.
TEST_F(ArchiveADStatusTest, TheDelayCounterMovesFirstAtFiveSecondsThenEachSecond) {
  ADManagerStandIn* ad = MakeHub({{"_interstitialInitialDelay", 300}});
  ASSERT_NE(ad, nullptr);
  // Times must ascend, since StepUntil only moves forward. The first tick adds the whole 5 s at
  // once, so 5.1 s reads 5 and not 0.1.
  const struct {
    double time;
    float counted;
  } cases[] = {{4.9, 0.0f}, {5.1, 5.0f}, {5.9, 5.0f}, {6.1, 6.0f}, {9.9, 9.0f}, {10.1, 10.0f}};
  for (const auto& c : cases) {
    StepUntil(c.time);
    EXPECT_NEAR(ad->archiveADStatus().ElapsedForInterstitialADDelay, c.counted, 0.05f) << "at " << c.time << " s";
  }
}

}  // namespace
}  // namespace servicestest
