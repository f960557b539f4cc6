/*
 * Checks which folder is chosen for saved data, what opening it cleans up and how an unusable one
 * is reported. The choice depends on process-wide state, namely an override and two environment
 * variables, so the tests put both back before they end. Path looks the folder up afresh after a
 * change, while Open also does the cleanup and reports whether the folder can be used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "tests/engine/storage/ScopedFileFault.h"
#include "tests/engine/storage/TempFolder.h"

namespace tb {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value means the variable is unset for the scope. The old value is copied first, since
  // the pointer from getenv may not outlive the setenv call.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Scopes must nest, as each one puts back what it found when it began.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive the scope; the callers pass literals.
  const char* name_;
  // Empty when the variable did not exist, which is distinct from existing with no text.
  std::optional<std::string> old_;
};

TEST(DataFolderTest, OverrideThenXdgThenHome) {
  tbtest::TempFolder dir;
  // Stays set for the whole test, so the fallback cases land in the temporary folder and not in
  // the real home.
  ScopedEnv home("HOME", (dir / "home").c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(DataFolder::Path(), dir / "xdg" / "toyblocks");
    DataFolder::SetOverride(dir / "flag");
    EXPECT_EQ(DataFolder::Path(), dir / "flag");
    EXPECT_EQ(DataFolder::PathOf("qeldata1"), dir / "flag" / "qeldata1");
    DataFolder::SetOverride({});
  }
  {
    // A relative path here is ignored, and the choice falls through to the home folder.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::Path(), dir / "home" / ".local" / "share" / "toyblocks");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::Path(), dir / "home" / ".local" / "share" / "toyblocks");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "toyblocks")) << "created on use";
}

TEST(DataFolderTest, OpeningRemovesLeftoversOfInterruptedSaves) {
  tbtest::TempFolder dir;
  // The two names with a leading dot and a six-character ending count as leftovers; the last one
  // lacks the dot and must survive.
  for (const char* name : {"qeldata2", ".qeldata2.tmp.Ab3xY9", ".prefs.json.tmp.q1W2e3", "notes.tmp.Ab3xY9"})
    ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
  DataFolder::SetOverride(dir.path());
  EXPECT_TRUE(DataFolder::Open());
  EXPECT_TRUE(FileExists(dir / "qeldata2"));
  EXPECT_TRUE(FileExists(dir / "notes.tmp.Ab3xY9"));
  EXPECT_FALSE(FileExists(dir / ".qeldata2.tmp.Ab3xY9"));
  EXPECT_FALSE(FileExists(dir / ".prefs.json.tmp.q1W2e3"));
  ASSERT_TRUE(WriteFileAtomic(dir / ".qeldata2.tmp.Zz9Zz9", "x"));
  DataFolder::Path();
  EXPECT_TRUE(FileExists(dir / ".qeldata2.tmp.Zz9Zz9")) << "only when opened, not on every use";
  DataFolder::SetOverride({});
}

TEST(DataFolderTest, UnusableFolderIsReportedOnceAndWritesFailQuietly) {
  tbtest::TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a-file", "x"));
  struct Case {
    std::filesystem::path folder;
    tb::FileFault fault;
    const char* why;
  };
  // A file stands in the folder's place, then a file stands in for its parent, then the folder
  // exists but refuses new files.
  const Case cases[] = {{dir / "a-file", FileFault::None, "it is not a folder"},
                        {dir / "a-file" / "below", FileFault::None, "cannot be created"},
                        {dir / "read-only", FileFault::ReadOnlyFolder, "no file can be created"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    std::filesystem::create_directories(dir / "read-only");
    tbtest::ScopedFileFault fault(c.fault, dir / "read-only");
    DataFolder::SetOverride(c.folder);
    LogCapture log;
    EXPECT_FALSE(DataFolder::Open());
    EXPECT_EQ(DataFolder::PathOf("qeldata2"), c.folder / "qeldata2");
    EXPECT_FALSE(WriteFileAtomic(DataFolder::PathOf("qeldata2"), "x"));
    EXPECT_FALSE(DataFolder::Open());
    // Two opens and a failed write in between add up to a single entry. The next case names
    // another folder, so it is reported anew.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, c.why)) << log.Entries()[0].text;
    // The trailing slash must not make it count as a different folder.
    EXPECT_TRUE(DataFolder::IsReportedUnusable(c.folder.string() + "/"));
  }
  DataFolder::SetOverride({});
}

}  // namespace
}  // namespace tb
