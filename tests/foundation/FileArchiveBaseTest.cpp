/*
 * Checks what archives do when a file is absent, damaged, oversized or unreadable, and when a save
 * fails. Each path test builds an ArchiveEnvironment and gets its paths from it. A typical test
 * saves a known value, changes it in memory, forces a failure, and then reads the file back
 * through a fresh archive to see which value survived. ProbeArchive stands in where a subclass
 * hook has to fail or be counted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "foundation/ArchiveItems.h"
#include "foundation/FileArchiveBase.h"
#include "foundation/FileArchiveObjectBase.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;

// Counts the calls of the subclass hooks and can be made to fail its save.
class ProbeArchive : public FileArchiveObjectBase {
 public:
  ProbeArchive() : FileArchiveObjectBase(0x7E57) {}
  int value = 0;
  int clears = 0;
  bool failSave = false;

 protected:
  // Zeroes the value as well as counting, so a test can detect a clear either way.
  void _OnClear() override {
    value = 0;
    ++clears;
  }
  bool _OnLoad(tb::BinaryReader& reader) override { return reader.ReadInt32(value); }
  // The value is written before failure is reported, so a failing save has already put bytes into
  // the writer.
  bool _OnSave(tb::BinaryWriter& writer) override {
    writer.WriteInt32(value);
    return !failSave;
  }
};

TEST(FileArchiveBaseTest, MissingFileOrEmptyPathLoadsDefaults) {
  ArchiveEnvironment env;
  ArchiveItems items;
  // A non-zero amount is set before each load, so reading 0 afterwards proves that the failed load
  // reset the archive.
  items.SetMoney(9);
  EXPECT_FALSE(items.Load(env.PathOf("absent")));
  EXPECT_EQ(items.Money(), 0.0f);
  items.SetMoney(9);
  EXPECT_FALSE(items.Load(""));
  EXPECT_EQ(items.Money(), 0.0f);
}

TEST(FileArchiveBaseTest, EmptyPathSaveWritesNothing) {
  ArchiveEnvironment env;
  ArchiveItems items;
  EXPECT_FALSE(items.Save(""));
  EXPECT_TRUE(std::filesystem::is_empty(env.folder()));
}

TEST(FileArchiveBaseTest, FailedWriteKeepsTheOldFileAndTheValues) {
  ArchiveEnvironment env;
  ArchiveItems items;
  items.SetMoney(10);
  ASSERT_TRUE(items.Save(env.PathOf("qeldata2")));
  items.SetMoney(20);
  tb::LogCapture log;
  {
    // The limit applies only inside this block. Sixteen bytes is less than a whole image, which is
    // why the write starts and then breaks off.
    FileSizeLimit limit(16);  // the write fails part-way, even for root
    EXPECT_FALSE(items.Save(env.PathOf("qeldata2")));
  }
  // Here the parent folder does not exist, a second way to fail. Both errors name the path, which
  // gives the count of 2 below.
  EXPECT_FALSE(items.Save(env.PathOf("missing/qeldata2")));
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "qeldata2"), 2);
  EXPECT_EQ(items.Money(), 20.0f);
  ArchiveItems back;
  ASSERT_TRUE(back.Load(env.PathOf("qeldata2")));
  EXPECT_EQ(back.Money(), 10.0f);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env.folder()), {}), 1) << "no temporary file left";
}

TEST(FileArchiveBaseTest, FailingSubclassSaveKeepsTheFileAndTheValues) {
  ArchiveEnvironment env;
  ProbeArchive probe;
  probe.value = 5;
  ASSERT_TRUE(probe.Save(env.PathOf("probe")));
  probe.value = 6;
  probe.failSave = true;
  tb::LogCapture log;
  EXPECT_FALSE(probe.Save(env.PathOf("probe")));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "probe"));
  // A failed save by path leaves memory alone: the probe still holds 6 while the file still holds
  // 5.
  EXPECT_EQ(probe.value, 6);
  ProbeArchive reread;
  EXPECT_TRUE(reread.Load(env.PathOf("probe")));
  EXPECT_EQ(reread.value, 5);
}

TEST(FileArchiveBaseTest, ReaderAndWriterFormsClearOnFailure) {
  ProbeArchive probe;
  // Three bytes are too few for even one 32-bit integer, so the load must fail.
  Bytes three{std::byte{1}, std::byte{2}, std::byte{3}};
  tb::BinaryReader reader(three);
  probe.value = 4;
  // Counted relative to this point, so clears made earlier do not matter.
  int clearsBefore = probe.clears;
  EXPECT_FALSE(probe.Load(reader));
  EXPECT_EQ(probe.clears, clearsBefore + 1);
  probe.value = 6;
  probe.failSave = true;
  tb::BinaryWriter writer;
  EXPECT_FALSE(probe.Save(writer));
  // Unlike a save by path, a failed save to a writer clears the archive: 6 becomes 0.
  EXPECT_EQ(probe.value, 0);
}

TEST(FileArchiveBaseTest, ComponentFormSavesWithoutAPathCheckButFailsCleanly) {
  ProbeArchive probe;
  tb::LogCapture log;
  EXPECT_FALSE(probe.Save(""));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error));
}

TEST(FileArchiveBaseTest, ScramblerIsInvertible) {
  ArchiveItems items;
  for (std::int32_t v :
       {0, 1, -1, 50, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    EXPECT_EQ(items._Decode(items._Encode(v)), v);
    // A multiple of 2^20 must encode to itself, for example 1 << 20 = 1048576. Widening to 64 bits
    // before the shift keeps the extreme values from overflowing.
    EXPECT_EQ(items._Encode(std::int64_t{v} << 20), std::int64_t{v} << 20);
  }
}

}  // namespace

namespace {

using namespace archivetest;

TEST(FileArchiveBaseTest, LoadTellsWhatItFound) {
  using R = FileArchiveBase::LoadResult;
  ArchiveEnvironment env;
  ArchiveItems good;
  good.SetMoney(3);
  const Bytes image = SaveToBytes(good);
  // Writes the bytes and returns the full path, so a table row can create its own file.
  auto put = [&](const std::string& name, const Bytes& bytes) {
    tb::WriteFileAtomic(env.PathOf(name), bytes);
    return env.PathOf(name);
  };
  Image version2;
  version2.I32(ArchiveItems::kSignature).I32(2);
  std::filesystem::create_directories(env.PathOf("folder"));
  const std::string huge = put("huge", image);
  // Grows a valid image to one byte over the limit, so its size alone is the reason for refusal.
  std::filesystem::resize_file(huge, FileArchiveBase::kMaxFileBytes + 1);
  struct Case {
    std::string path;
    R result;
    const char* problem;
  };
  // The cuts fall on field borders: 3 bytes cannot hold the 4-byte signature, 4 bytes hold nothing
  // else, and with 20 bytes reading stops at 18 because the next field does not fit in the last
  // two.
  const Case cases[] = {
      {put("good", image), R::Loaded, ""},
      {env.PathOf("absent"), R::Missing, ""},
      {env.PathOf("folder"), R::Unreadable, "folder"},
      {put("short", Cut(image, 3)), R::Invalid, "too short"},
      {put("foreign", Image().I32(0x12345678).I32(1).bytes()), R::Invalid, "starts with 0x12345678, not 0x423F34DB"},
      {put("noversion", Cut(image, 4)), R::Invalid, "ends after its signature"},
      {put("version2", version2.bytes()), R::Invalid, "has version 2"},
      {put("cut", Cut(image, 20)), R::Invalid, "cut short (reading stopped at byte 18 of 20)"},
      {huge, R::Invalid, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tb::LogCapture log;
    ArchiveItems items;
    auto outcome = items.LoadFrom(c.path);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_NE(outcome.problem.find(c.problem), std::string::npos) << outcome.problem;
    EXPECT_EQ(items.Load(c.path), c.result == R::Loaded);
    // Only an unreadable path is marked as kept. A missing or invalid file may be overwritten by a
    // later save.
    EXPECT_EQ(items.IsFileKept(c.path), c.result == R::Unreadable);
  }
}

// After a read error the contents on disk may still be good, so saving to that path is refused
// until a load succeeds. Money is set to 1 in between, so getting 7 back proves the file was not
// touched.
TEST(FileArchiveBaseTest, KeptFileIsNotWrittenUntilItLoads) {
  ArchiveEnvironment env;
  const std::string path = env.PathOf("qeldata2");
  ArchiveItems items;
  items.SetMoney(7);
  ASSERT_TRUE(items.Save(path));
  {
    tbtest::ScopedFileFault fault(tb::FileFault::ReadError, path);
    tb::LogCapture log;
    EXPECT_EQ(items.LoadFrom(path).result, FileArchiveBase::LoadResult::Unreadable);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "qeldata2"), 1);
  }
  items.SetMoney(1);
  EXPECT_FALSE(items.Save(path));
  EXPECT_TRUE(items.Save(env.PathOf("elsewhere"))) << "only that file is kept";
  ASSERT_TRUE(items.Load(path));
  EXPECT_EQ(items.Money(), 7.0f);
  EXPECT_TRUE(items.Save(path));
}

}  // namespace
