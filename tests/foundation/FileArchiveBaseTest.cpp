#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "foundation/ArchiveItems.h"
#include "foundation/FileArchiveBase.h"
#include "foundation/FileArchiveObjectBase.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;

// Counts the calls of the subclass hooks and can be made to fail its save.
class ProbeArchive : public FileArchiveObjectBase {
 public:
  int value = 0;
  int clears = 0;
  bool failSave = false;

 protected:
  void _OnClear() override {
    value = 0;
    ++clears;
  }
  bool _OnLoad(tb::BinaryReader& reader) override { return reader.ReadInt32(value); }
  bool _OnSave(tb::BinaryWriter& writer) override {
    writer.WriteInt32(value);
    return !failSave;
  }
};

TEST(FileArchiveBaseTest, MissingFileOrEmptyPathLoadsDefaults) {
  ArchiveEnvironment env;
  ArchiveItems items;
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
    FileSizeLimit limit(16);  // the write fails part-way, even for root
    EXPECT_FALSE(items.Save(env.PathOf("qeldata2")));
  }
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
  EXPECT_EQ(probe.value, 6);
  ProbeArchive reread;
  EXPECT_TRUE(reread.Load(env.PathOf("probe")));
  EXPECT_EQ(reread.value, 5);
}

TEST(FileArchiveBaseTest, ReaderAndWriterFormsClearOnFailure) {
  ProbeArchive probe;
  Bytes three{std::byte{1}, std::byte{2}, std::byte{3}};
  tb::BinaryReader reader(three);
  probe.value = 4;
  int clearsBefore = probe.clears;
  EXPECT_FALSE(probe.Load(reader));
  EXPECT_EQ(probe.clears, clearsBefore + 1);
  probe.value = 6;
  probe.failSave = true;
  tb::BinaryWriter writer;
  EXPECT_FALSE(probe.Save(writer));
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
    EXPECT_EQ(items._Encode(std::int64_t{v} << 20), std::int64_t{v} << 20);
  }
}

}  // namespace
