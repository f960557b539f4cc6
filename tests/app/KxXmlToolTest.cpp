// Runs the kit's manifest-patching build step on a document of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class KxXmlToolTest : public ::testing::Test {
 protected:
  KxXmlToolTest() : dir_(fs::temp_directory_path() / ("tb-kxxml-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "AndroidManifest.xml")
        << "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\"><application>"
           "<meta-data android:name=\"a\" android:value=\"1\"/></application></manifest>";
  }
  ~KxXmlToolTest() override { fs::remove_all(dir_); }
  int Run(const std::string& args) {
    const std::string command = std::string(TB_KXXML) + " " + dir_.string() + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Manifest() {
    std::ifstream in(dir_ / "AndroidManifest.xml");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(KxXmlToolTest, UpdatesCreatesAndDeletesOneElement) {
  const std::string where = "AndroidManifest.xml --root /manifest/application --element meta-data ";
  EXPECT_EQ(Run(where + "--op update --match android:name=a --set android:value=2"), 0);
  EXPECT_NE(Manifest().find("android:value=\"2\""), std::string::npos);
  EXPECT_EQ(Run(where + "--op update --match android:name=b --set android:value=3"), 0);
  EXPECT_NE(Manifest().find("android:name=\"b\" android:value=\"3\""), std::string::npos);
  EXPECT_EQ(Run(where + "--op delete --match android:name=a"), 0);
  EXPECT_EQ(Manifest().find("android:name=\"a\""), std::string::npos);
}

TEST_F(KxXmlToolTest, BadFlagsAndPathsOutsideTheFolderAreRefused) {
  const std::string before = Manifest();
  EXPECT_EQ(Run("AndroidManifest.xml --op rename --element x"), 2);
  EXPECT_EQ(Run("AndroidManifest.xml --op create --element x --match nameonly"), 2);
  EXPECT_EQ(Run("AndroidManifest.xml --op create --element x --match other:name=v"), 2);
  EXPECT_EQ(Run("../AndroidManifest.xml --op create --element x"), 1);
  EXPECT_EQ(Run("/etc/hosts --op create --element x"), 1);
  EXPECT_EQ(Manifest(), before);
}

}  // namespace
