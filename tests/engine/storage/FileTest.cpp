/*
 * Checks the file helpers against real files in a temporary folder: whole-file reads with a size
 * limit, atomic replacement, setting files aside and removing leftovers. Replacement goes through
 * a temporary file that is renamed over the target, so after a failure the tests look for the old
 * contents and for an unchanged number of entries in the folder. Failures come both from the
 * system, through limits, permissions and special files, and from injected faults that last for a
 * scope. Log captures are opened before the call whose message they check.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/File.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/engine/storage/TempFolder.h"

namespace tb {
namespace {

// The marker text keeps a file that could not be read distinct from an empty one, which gives an
// empty string.
std::string ReadText(const std::filesystem::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return "<missing>";
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

// Counts direct entries, folders included, without going into them. This is how the tests notice a
// temporary file left behind.
int FileCount(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(FileTest, WriteReplacesAndReadsBack) {
  tbtest::TempFolder dir;
  auto path = dir / "save";
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  // The texts go from short to longer to empty, so contents that were appended or partly kept
  // would show.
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
  // Deleting an absent file returns false but, like the read, logs nothing.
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
  // The one entry is the folder that was already there; its inner folder is not counted.
  EXPECT_EQ(FileCount(dir.path()), 1) << "the temporary file must be removed";
}

// The rename would put a regular file in place of a device or a pipe (as
// root, of /dev/full itself): such a target is refused and stays what it was.
TEST(FileTest, WriteOntoADeviceOrAPipeRefusesIt) {
  tbtest::TempFolder dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  // The link shows that the check looks at what the path leads to, not at the link itself.
  std::filesystem::create_symlink(dir / "pipe", dir / "to-pipe");
  std::vector<std::string> targets = {"pipe", "to-pipe"};
  // A null device of our own, where we may make one.
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back("null");
  for (const std::string& name : targets) {
    SCOPED_TRACE(name);
    LogCapture log;
    std::string error;
    // The check and the write must agree: the reason returned here is the one the write logs after
    // the path.
    EXPECT_FALSE(CanReplace(dir / name, error));
    EXPECT_EQ(error, "it exists and is not a regular file");
    EXPECT_FALSE(WriteFileAtomic(dir / name, "data"));
    EXPECT_TRUE(log.Has(LogLevel::Error, (dir / name).string() + ": it exists and is not a regular file"));
    // At this point the folder holds just the targets, two or three depending on whether the
    // device could be made.
    EXPECT_EQ(FileCount(dir.path()), static_cast<int>(targets.size())) << "no temporary file may stay behind";
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
  if (targets.size() == 3) {
    EXPECT_TRUE(std::filesystem::is_character_file(dir / "null"));
  }
  // A link to a regular file is replaced as before; a missing target is written.
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "old"));
  std::filesystem::create_symlink(dir / "file", dir / "to-file");
  std::string error;
  EXPECT_TRUE(CanReplace(dir / "to-file", error));
  EXPECT_TRUE(CanReplace(dir / "absent", error));
  EXPECT_TRUE(WriteFileAtomic(dir / "to-file", "new"));
  EXPECT_EQ(ReadText(dir / "to-file"), "new");
}

TEST(FileTest, WriteIntoMissingFolderFails) {
  tbtest::TempFolder dir;
  LogCapture log;
  // Parent folders are not created on the way; the caller must have made them.
  EXPECT_FALSE(WriteFileAtomic(dir / "no" / "such" / "file", "data"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "file"));
}

TEST(FileTest, WriteFailingMidwayKeepsOldFile) {
  tbtest::TempFolder dir;
  auto path = dir / "save";
  ASSERT_TRUE(WriteFileAtomic(path, "old contents"));
  // A file-size limit makes the write itself fail part-way, even for root.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored above, the write returns an error instead.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  // Lowers just the soft limit, because an unprivileged process could not raise the hard one
  // again. The 4096 bytes written below go well past 16.
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
  // Declared outside the block so the result can be checked once the limit is back to normal.
  bool written;
  {
    LogCapture log;
    written = WriteFileAtomic(path, std::string(4096, 'n'));
    EXPECT_TRUE(log.Has(LogLevel::Error, "save"));
  }
  // The limit and the signal handler apply to the whole process, so later writes would fail if
  // they were not restored.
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
  // Without write permission on the folder no temporary file can be created in it, so the old file
  // is not touched.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(path, "new"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "save"));
  EXPECT_EQ(ReadText(path), "old");
}

TEST(FileTest, ReadTellsMissingFromUnreadable) {
  tbtest::TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "small", "12345"));
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  using S = FileRead::Status;
  struct Case {
    std::filesystem::path path;
    std::size_t limit;
    S status;
    const char* error;
  };
  // The limit is inclusive: five bytes pass with a limit of 5 and are too large with 4. A path
  // that runs through a regular file counts as missing, not as failed. The device has no end and
  // the pipe has no writer, so both must be turned down before reading.
  const Case cases[] = {
      {dir / "small", 5, S::Ok, ""},
      {dir / "absent", 5, S::Missing, ""},
      {dir / "small" / "under-a-file", 5, S::Missing, ""},
      {dir / "folder", 5, S::Failed, "folder"},
      {"/dev/zero", 5, S::Failed, "not a regular file"},
      {dir / "pipe", 5, S::Failed, "not a regular file"},  // refused without blocking
      {dir / "small", 4, S::TooLarge, "4 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    FileRead read = ReadWholeFile(c.path, c.limit);
    EXPECT_EQ(read.status, c.status);
    // Searching for an empty string succeeds at once, so rows without an error text check the
    // status and the bytes alone.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    // No partial contents come back, even when the file is merely too large.
    EXPECT_EQ(read.bytes.size(), c.status == S::Ok ? 5u : 0u);
  }
  // Lasts to the end of the test, so it covers both reads below. The first reports the failure in
  // its status; the second returns nothing and logs it.
  tbtest::ScopedFileFault fault(FileFault::ReadError, dir / "small");
  EXPECT_EQ(ReadWholeFile(dir / "small").status, S::Failed);
  LogCapture log;
  EXPECT_FALSE(ReadFile(dir / "small"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "small"));
}

TEST(FileTest, InjectedWriteFaultsKeepTheOldFile) {
  for (FileFault kind : {FileFault::DiskFull, FileFault::ReadOnlyFolder}) {
    // Fresh folders for each kind of fault, with a second one to show that the fault is tied to
    // its folder.
    tbtest::TempFolder dir, other;
    auto path = dir / "save";
    ASSERT_TRUE(WriteFileAtomic(path, "old contents"));
    LogCapture log;
    {
      tbtest::ScopedFileFault fault(kind, dir.path());
      EXPECT_FALSE(WriteFileAtomic(path, std::string(4096, 'n')));
      EXPECT_TRUE(WriteFileAtomic(other / "save", "elsewhere")) << "only the target folder fails";
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, "save"));
    EXPECT_EQ(ReadText(path), "old contents");
    EXPECT_EQ(FileCount(dir.path()), 1);
    // The fault ended with its scope, so the same write now goes through and nothing blocks a
    // retry.
    EXPECT_TRUE(WriteFileAtomic(path, "new"));
  }
}

TEST(FileTest, SetAsideNumbersCopiesAndNeverReplacesOne) {
  tbtest::TempFolder dir;
  auto path = dir / "qeldata2";
  std::string error;
  for (const char* text : {"first", "second"}) {
    // Written again in each round because setting the file aside moves it away. The copies get the
    // numbers 1 and 2.
    ASSERT_TRUE(WriteFileAtomic(path, text));
    EXPECT_TRUE(SetFileAside(path, ".bad", 2, error)) << error;
  }
  EXPECT_EQ(ReadText(dir / "qeldata2.bad.1"), "first");
  EXPECT_EQ(ReadText(dir / "qeldata2.bad.2"), "second");
  ASSERT_TRUE(WriteFileAtomic(path, "third"));
  // Both numbers allowed by the limit of 2 are in use, so the call gives up and does not overwrite
  // an older copy.
  EXPECT_FALSE(SetFileAside(path, ".bad", 2, error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  EXPECT_EQ(ReadText(path), "third") << "a file that cannot be set aside stays";
  tbtest::ScopedFileFault fault(FileFault::ReadOnlyFolder, dir.path());
  // This suffix has no copies yet, so the failure comes from the folder and not from taken
  // numbers.
  EXPECT_FALSE(SetFileAside(path, ".other", 2, error));
  EXPECT_EQ(ReadText(path), "third");
}

TEST(FileTest, LeftoverTempFilesAreOursOnly) {
  struct Case {
    const char* name;
    bool ours;
  };
  // A leftover name is a dot, a non-empty file name, .tmp. and exactly six letters or digits. The
  // false rows each break one part: no leading dot, five characters, a hyphen, nothing between the
  // dots, or no ending.
  const Case cases[] = {{".qeldata2.tmp.Ab3xY9", true},
                        {".prefs.json.tmp.000000", true},
                        {"qeldata2", false},
                        {"qeldata2.tmp.Ab3xY9", false},
                        {".qeldata2.tmp.Ab3xY", false},
                        {".qeldata2.tmp.Ab3-Y9", false},
                        {"..tmp.Ab3xY9", false},
                        {".notes.tmp", false}};
  tbtest::TempFolder dir;
  for (const Case& c : cases) {
    EXPECT_EQ(IsLeftoverTempFileName(c.name), c.ours) << c.name;
    ASSERT_TRUE(WriteFileAtomic(dir / c.name, "x"));
  }
  std::filesystem::create_directories(dir / ".folder.tmp.Ab3xY9");
  // The two files marked as ours are removed. The folder has a matching name but is neither
  // counted nor deleted.
  EXPECT_EQ(RemoveLeftoverTempFiles(dir.path()), 2);
  for (const Case& c : cases) EXPECT_EQ(FileExists(dir / c.name), !c.ours) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / ".folder.tmp.Ab3xY9"));
}

}  // namespace
}  // namespace tb
