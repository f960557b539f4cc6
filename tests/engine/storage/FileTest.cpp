#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/File.h"
#include "tests/engine/storage/TempFolder.h"

namespace tb {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return "<missing>";
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

int FileCount(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(FileTest, WriteReplacesAndReadsBack) {
  tbtest::TempFolder dir;
  auto path = dir / "save";
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  ASSERT_TRUE(WriteFileAtomic(path, "second, longer"));
  EXPECT_EQ(ReadText(path), "second, longer");
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(ReadText(path), "");
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(FileCount(dir.path()), 1) << "no temporary file may stay behind";
}

TEST(FileTest, MissingFileReadsAsNothingWithoutError) {
  tbtest::TempFolder dir;
  LogCapture log;
  EXPECT_FALSE(ReadFile(dir / "absent").has_value());
  EXPECT_FALSE(FileExists(dir / "absent"));
  EXPECT_FALSE(DeleteFile(dir / "absent"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST(FileTest, DeleteRemovesFile) {
  tbtest::TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a", "x"));
  EXPECT_TRUE(DeleteFile(dir / "a"));
  EXPECT_FALSE(FileExists(dir / "a"));
}

TEST(FileTest, WriteOntoFolderFailsAndLeavesItAlone) {
  tbtest::TempFolder dir;
  std::filesystem::create_directories(dir / "taken" / "inner");
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(dir / "taken", "data"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "taken"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken" / "inner"));
  EXPECT_EQ(FileCount(dir.path()), 1) << "the temporary file must be removed";
}

TEST(FileTest, WriteIntoMissingFolderFails) {
  tbtest::TempFolder dir;
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(dir / "no" / "such" / "file", "data"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "file"));
}

TEST(FileTest, WriteFailingMidwayKeepsOldFile) {
  tbtest::TempFolder dir;
  auto path = dir / "save";
  ASSERT_TRUE(WriteFileAtomic(path, "old contents"));
  // A file-size limit makes the write itself fail part-way, even for root.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
  bool written;
  {
    LogCapture log;
    written = WriteFileAtomic(path, std::string(4096, 'n'));
    EXPECT_TRUE(log.Has(LogLevel::Error, "save"));
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadText(path), "old contents");
  EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(FileTest, WriteIntoReadOnlyFolderKeepsOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  tbtest::TempFolder dir;
  auto path = dir / "save";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(path, "new"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "save"));
  EXPECT_EQ(ReadText(path), "old");
}

}  // namespace
}  // namespace tb
