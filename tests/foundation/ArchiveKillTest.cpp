// A child process saves the items archive in a loop and is killed with SIGKILL
// at random moments, a few hundred times. After each kill the file loads and
// the money never goes backwards; the next start leaves no temporary file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/ArchiveManager.h"
#include "tests/foundation/ArchiveTestSupport.h"

namespace {

using namespace archivetest;

int TempFiles(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    n += tb::IsLeftoverTempFileName(entry.path().filename().string());
  return n;
}

// The child: starts the game's archives, says so, waits for the go, then saves
// ever more money until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int started, int go) {
  tb::DataFolder::SetOverride(folder);  // a new start opens the folder again
  ArchiveManager manager;
  manager.Initialize();
  char byte = 1;
  if (::write(started, &byte, 1) != 1 || ::read(go, &byte, 1) != 1) ::_exit(1);
  for (;;) {
    manager.Items().SetMoney(manager.Items().Money() + 1);
    manager.SaveArchiveItems();
  }
}

TEST(ArchiveKillTest, KillsMidSaveNeverLoseOrRewindTheFile) {
  ArchiveEnvironment env;
  tb::LogCapture quiet;
  constexpr int kKills = 300;
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  const std::string path = env.PathOf("qeldata2");
  float last = 0;
  int leftTemp = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
    int started[2], go[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(env.folder(), started[1], go[0]);
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1) << "the child did not start";
    EXPECT_EQ(TempFiles(env.folder()), 0) << "a start leaves no temporary file";
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {started[0], started[1], go[0], go[1]}) ::close(fd);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    leftTemp += TempFiles(env.folder()) > 0;
    ArchiveItems items;
    const auto outcome = items.LoadFrom(path);
    ASSERT_EQ(outcome.result, FileArchiveBase::LoadResult::Loaded) << outcome.problem;
    ASSERT_GE(items.Money(), last) << "money went backwards";
    last = items.Money();
  }
  tb::DataFolder::SetOverride(env.folder());
  tb::DataFolder::Open();
  EXPECT_EQ(TempFiles(env.folder()), 0);
  EXPECT_FALSE(tb::FileExists(path + ".bad.1")) << "no kill left a damaged file";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%d kills in %.1f s: %d left a temporary file (removed at the next start); money %.0f -> %.0f\n", kKills,
              seconds, leftTemp, 50.0, last);
}

}  // namespace
