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

// Each test starts from its own copy of a one-element manifest, runs the built tool on it through
// the shell, and judges the result by the exit code and by the file text read back.
class KxXmlToolTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running side by side apart. Tests in one
  // process share the name, so the destructor must clear the folder before the next fixture is
  // made.
  KxXmlToolTest() : dir_(fs::temp_directory_path() / ("tb-kxxml-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(dir_ / "AndroidManifest.xml")
        << "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\"><application>"
           "<meta-data android:name=\"a\" android:value=\"1\"/></application></manifest>";
  }
  ~KxXmlToolTest() override { fs::remove_all(dir_); }
  // The folder is the tool's first argument. args is pasted in unquoted, so the shell splits it at
  // spaces and a value with a space in it would arrive as two arguments.
  int Run(const std::string& args) {
    const std::string command = std::string(TB_KXXML) + " " + dir_.string() + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not an exit code. An abnormal end becomes -1, which matches
    // none of the codes expected here.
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

// The steps build on each other in one file: a goes from 1 to 2, an update that matches no element
// adds b with value 3, and the delete then removes a.
TEST_F(KxXmlToolTest, UpdatesCreatesAndDeletesOneElement) {
  const std::string where = "AndroidManifest.xml --root /manifest/application --element meta-data ";
  EXPECT_EQ(Run(where + "--op update --match android:name=a --set android:value=2"), 0);
  EXPECT_NE(Manifest().find("android:value=\"2\""), std::string::npos);
  EXPECT_EQ(Run(where + "--op update --match android:name=b --set android:value=3"), 0);
  EXPECT_NE(Manifest().find("android:name=\"b\" android:value=\"3\""), std::string::npos);
  EXPECT_EQ(Run(where + "--op delete --match android:name=a"), 0);
  EXPECT_EQ(Manifest().find("android:name=\"a\""), std::string::npos);
}

// Exit code 2 stands for a malformed flag, 1 for a path that leaves the folder. Neither may alter
// the manifest.
TEST_F(KxXmlToolTest, BadFlagsAndPathsOutsideTheFolderAreRefused) {
  const std::string before = Manifest();
  EXPECT_EQ(Run("AndroidManifest.xml --op rename --element x"), 2);
  EXPECT_EQ(Run("AndroidManifest.xml --op create --element x --match nameonly"), 2);
  EXPECT_EQ(Run("AndroidManifest.xml --op create --element x --match other:name=v"), 2);
  EXPECT_EQ(Run("../AndroidManifest.xml --op create --element x"), 1);
  EXPECT_EQ(Run("/etc/hosts --op create --element x"), 1);
  EXPECT_EQ(Manifest(), before);
}

TEST_F(KxXmlToolTest, ACreateThatChangesNothingFailsAndLeavesTheFile) {
  const std::string before = Manifest();
  const std::string element = " --element meta-data --match android:name=c";
  EXPECT_EQ(Run("AndroidManifest.xml --op create --root manifest/application" + element), 1) << "no leading '/'";
  EXPECT_EQ(Run("AndroidManifest.xml --op create --root /manifest/nothing" + element), 1) << "a root that is not there";
  EXPECT_EQ(Run("AndroidManifest.xml --op update --root /manifest/nothing" + element), 1);
  EXPECT_EQ(Run("AndroidManifest.xml --op delete --root /manifest/nothing" + element), 1);
  EXPECT_EQ(Manifest(), before);
  EXPECT_EQ(Run("AndroidManifest.xml --op create --root /manifest/application --element meta-data "
                "--match android:name=a"),
            0)
      << "already there";
  const std::string after = Manifest();
  // The first and the last match share one offset when the text occurs once; a second copy would
  // move rfind further on.
  EXPECT_EQ(after.find("android:name=\"a\""), after.rfind("android:name=\"a\"")) << "one element a";
}

TEST_F(KxXmlToolTest, LinksOutOfTheFolderOutsideEntitiesAndHugeFilesAreRefused) {
  // A sibling of dir_, not a child, so the fixture's destructor does not remove it and the test
  // does so itself.
  const fs::path outside = dir_.string() + "-outside";
  fs::create_directories(outside);
  const std::string manifest = Manifest();
  std::ofstream(outside / "AndroidManifest.xml") << manifest;
  fs::create_directory_symlink(outside, dir_ / "linked");
  const std::string create = " --op create --root /manifest/application --element meta-data --match android:name=c";
  EXPECT_EQ(Run("linked/AndroidManifest.xml" + create), 1);
  std::ifstream in(outside / "AndroidManifest.xml");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), manifest) << "written outside the folder";
  fs::remove_all(outside);

  std::ofstream(dir_ / "entity.xml") << "<!DOCTYPE manifest SYSTEM \"outside.dtd\"><manifest><application "
                                        "label=\"&ext;\"/></manifest>";
  EXPECT_EQ(Run("entity.xml" + create), 1);

  // 5u << 20 is 5,242,880 spaces. The root path that create asks for exists here, so the size is
  // what sets this document apart.
  std::ofstream(dir_ / "big.xml") << "<manifest><application/>" << std::string(5u << 20, ' ') << "</manifest>";
  EXPECT_EQ(Run("big.xml" + create), 1);
}

}  // namespace
