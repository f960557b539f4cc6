#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/TempFolder.h"

namespace tb {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, OverrideThenXdgThenHome) {
  tbtest::TempFolder dir;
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
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::Path(), dir / "home" / ".local" / "share" / "toyblocks");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::Path(), dir / "home" / ".local" / "share" / "toyblocks");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "toyblocks")) << "created on use";
}

}  // namespace
}  // namespace tb
