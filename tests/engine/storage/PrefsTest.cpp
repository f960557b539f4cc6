/*
 * Checks the preferences store, which keeps typed values in memory and writes them to prefs.json
 * on Save. The store is process-wide: the first access after Unload reads the file again, and
 * Unload drops unsaved values. Tests therefore use Save, Unload and a getter to see what reached
 * the disk, and a getter alone to see what is in memory. Damaged, unreadable and unwritable files
 * are covered too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/engine/storage/TempFolder.h"

namespace tb {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  // Unload comes after the override, so the first access reads from this test's folder and not
  // from values an earlier test left in memory.
  void SetUp() override {
    DataFolder::SetOverride(dir_.path());
    Prefs::Unload();
  }
  // Drops the values before the folder goes away; dir_ itself is removed later, when the fixture
  // is destroyed.
  void TearDown() override {
    Prefs::Unload();
    DataFolder::SetOverride({});
  }
  std::filesystem::path File() const { return dir_ / "prefs.json"; }

  tbtest::TempFolder dir_;
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
  Prefs::SetInt("KX_PLAYER_LAUNCH_COUNT1", 7);
  Prefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
  Prefs::SetFloat("DUSKFEN_REVENUE1", 0.1f);
  // A whole number must come back as a float: had it been saved as a plain 3 and loaded as an int,
  // GetFloat would return its default.
  Prefs::SetFloat("whole", 3.0f);
  Prefs::SetString("KX_PLAYER_SAMPLE1", "B \xE2\x82\xAC");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Unload();

  EXPECT_EQ(Prefs::GetInt("KX_PLAYER_LAUNCH_COUNT1"), 7);
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
  // Exact equality is meant, so the text in the file must carry enough digits to restore the same
  // float.
  EXPECT_EQ(Prefs::GetFloat("DUSKFEN_REVENUE1"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
  EXPECT_EQ(Prefs::GetString("KX_PLAYER_SAMPLE1"), "B \xE2\x82\xAC");
}

TEST_F(PrefsTest, MissingOrOtherTypeGivesTheDefault) {
  Prefs::SetInt("i", 1);
  Prefs::SetFloat("f", 2.5f);
  Prefs::SetString("s", "x");
  EXPECT_EQ(Prefs::GetInt("absent", -3), -3);
  EXPECT_EQ(Prefs::GetInt("f", -3), -3);
  EXPECT_EQ(Prefs::GetFloat("i", 9.0f), 9.0f);
  EXPECT_EQ(Prefs::GetString("i", "d"), "d");
  // A key holds one value of one type, so setting a string replaces the int and GetInt falls back
  // to its default.
  Prefs::SetString("i", "now text");
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);
  EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, HasDeleteAndDeleteAll) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  EXPECT_TRUE(Prefs::Has("a"));
  Prefs::Delete("a");
  EXPECT_FALSE(Prefs::Has("a"));
  EXPECT_TRUE(Prefs::Has("b"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::Has("b"));
  ASSERT_TRUE(Prefs::Save());
  Prefs::Unload();
  EXPECT_FALSE(Prefs::Has("b"));
}

TEST_F(PrefsTest, NothingIsWrittenBeforeSave) {
  Prefs::SetInt("a", 1);
  EXPECT_FALSE(FileExists(File()));
}

TEST_F(PrefsTest, DamagedFileStartsEmptyAndIsKeptUntilSave) {
  // An object cut short, valid JSON that is not an object, an empty file and bytes that are not
  // UTF-8.
  const std::string damaged[] = {"{\"a\": 1", "[1, 2]", "", "\xFF\xFE"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(WriteFileAtomic(File(), text));
    // Makes the next access load this round's file. The capture is opened before that access,
    // since loading is what logs the warning.
    Prefs::Unload();
    LogCapture log;
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "prefs.json"));
    Prefs::SetInt("b", 2);
    // Setting a value leaves the damaged bytes on disk as they were, so they can still be rescued
    // until Save replaces them.
    auto bytes = ReadFile(File());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), text);
  }
  ASSERT_TRUE(Prefs::Save());
  Prefs::Unload();
  EXPECT_EQ(Prefs::GetInt("b"), 2);
}

TEST_F(PrefsTest, UnsupportedValuesAreSkipped) {
  ASSERT_TRUE(WriteFileAtomic(File(), R"({"ok": 4, "list": [1], "flag": true, "big": 9999999999, "f": 1e300})"));
  LogCapture log;
  // Unusable entries are dropped one by one and do not spoil the rest. The int32 limit is
  // 2147483647, and a float ends near 3.4e38, far below 1e300.
  EXPECT_EQ(Prefs::GetInt("ok"), 4);
  EXPECT_FALSE(Prefs::Has("list"));
  EXPECT_FALSE(Prefs::Has("flag"));
  EXPECT_EQ(Prefs::GetInt("big", -1), -1) << "out of int32 range";
  EXPECT_EQ(Prefs::GetFloat("f", -1.0f), -1.0f) << "out of float32 range";
}

TEST_F(PrefsTest, FailedSaveKeepsValues) {
  Prefs::SetInt("a", 5);
  std::filesystem::create_directories(File());  // a folder where the file should go
  LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(log.Has(LogLevel::Error, "prefs.json"));
  EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, FullDiskOrReadOnlyFolderKeepsFileAndValues) {
  for (FileFault kind : {FileFault::DiskFull, FileFault::ReadOnlyFolder}) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    // Now the file holds 1 and memory holds 2. The failed save must change neither: the getter
    // still gives 2, and after Unload the file gives 1.
    Prefs::SetInt("a", 2);
    {
      tbtest::ScopedFileFault fault(kind, dir_.path());
      LogCapture log;
      EXPECT_FALSE(Prefs::Save());
      EXPECT_TRUE(log.Has(LogLevel::Error, "prefs.json"));
    }
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("a"), 1) << "the old file is whole";
  }
}

TEST_F(PrefsTest, UnreadableFileIsKeptAndNotOverwritten) {
  ASSERT_TRUE(WriteFileAtomic(File(), R"({"a": 7})"));
  {
    tbtest::ScopedFileFault fault(FileFault::ReadError, File());
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "prefs.json"), 1);
    Prefs::SetInt("b", 2);
    // The store could not read what the file holds, so saving is refused; writing would replace
    // the entry for a with b alone.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    EXPECT_EQ(log.Entries().size(), 1u) << "logged once";
  }
  // The fault is over, so this forces a fresh read. The unsaved b is dropped with it.
  Prefs::Unload();
  EXPECT_EQ(Prefs::GetInt("a"), 7) << "the file is whole once it can be read again";
}

}  // namespace
}  // namespace tb
