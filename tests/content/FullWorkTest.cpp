// The work the engine skips while nothing it depends on changed (the event
// system's ray casts on frames without a press, release or drag, the
// canvases' refresh on frames where nothing they read changed) and the
// automatic player's installer found among the enrolled ones instead of by a
// walk of the level change nothing: the automatic player's first level, played once as usual and once
// with every frame doing the full work, gives the same level line, the same
// screen and the same scene, field for field, at every checkpoint. Pieces of
// the figures fall asleep in the usual run and never in the full one. Each run
// has a process of its own (a fork), as the game does: handle numbers, which
// order contact events, carry over from one engine to the next in a process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"
#include "level/AutoPlayer.h"
#include "level/ScreenDump.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"
#include "tests/support/MemoryDataFolder.h"

namespace {

struct Session {
  std::vector<std::string> checkpoints;  // screen and scene every kCheckEvery frames, and at the end
  std::string lines;
  int asleep = 0;  // bodies found asleep, counted once a second
};

int Asleep(tb::Engine& engine) {
  int n = 0;
  for (const auto& root : engine.roots())
    for (const tb::Rigidbody* r : root->GetComponentsInChildren<tb::Rigidbody>()) n += r->IsSleeping();
  return n;
}

constexpr int kCheckEvery = 600;

std::string Scene(tb::Engine& engine) {
  std::string text = ScreenDump::Capture(engine).dump(1);
  for (const auto& root : engine.roots()) text += "\n" + root->Dump().dump(1);
  return text;
}

Session Play(bool fullWork) {
  archivetest::ArchiveEnvironment data;
  testsupport::MemoryDataFolder memory;
  tb::LogCapture quiet;
  tb::EngineConfig config;
  config.seed = 7;
  config.full_work = fullWork;
  tb::testing::CheckedEngine engine(config);
  EXPECT_TRUE(engine.LoadSceneNow("scene_splash"));
  AutoPlayer::Options options;
  options.levels = 1;
  AutoPlayer player(options);
  Session session;
  for (int frame = 1; frame <= 60 * 600 && !player.done(); ++frame) {
    player.Frame(engine);
    engine.Step(1.0 / 60);
    if (frame % 60 == 0) session.asleep += Asleep(engine);
    if (frame % kCheckEvery == 0) session.checkpoints.push_back(Scene(engine));
  }
  session.checkpoints.push_back(Scene(engine));
  for (const AutoPlayer::LevelResult& r : player.results()) session.lines += AutoPlayer::Line(r) + "\n";
  return session;
}

// Play in a child process; what it saw comes back through a file.
Session PlayApart(bool fullWork) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("tb-fullwork-" + std::to_string(::getpid()) + (fullWork ? "-full" : "-skip"));
  const pid_t child = ::fork();
  if (child == 0) {
    const Session s = Play(fullWork);
    tb::Json j;
    j["lines"] = s.lines;
    j["checkpoints"] = s.checkpoints;
    j["asleep"] = s.asleep;
    std::ofstream(file, std::ios::binary) << j.dump();
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run with full work " << fullWork << " failed";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  Session s;
  const tb::Json j = tb::Json::parse(text, nullptr, false);
  if (!j.is_object()) return s;
  s.lines = j["lines"].get<std::string>();
  s.checkpoints = j["checkpoints"].get<std::vector<std::string>>();
  s.asleep = j["asleep"].get<int>();
  return s;
}

TEST(FullWork, SkippedWorkChangesNothingInAPlayedLevel) {
  const Session skipped = PlayApart(false);
  const Session full = PlayApart(true);
  ASSERT_FALSE(skipped.lines.empty());
  EXPECT_GT(skipped.asleep, 0) << "no body slept: the run does not prove sleeping changes nothing";
  EXPECT_EQ(full.asleep, 0);
  EXPECT_EQ(skipped.lines, full.lines);
  ASSERT_EQ(skipped.checkpoints.size(), full.checkpoints.size());
  for (std::size_t i = 0; i < skipped.checkpoints.size(); ++i) {
    const std::string& a = skipped.checkpoints[i];
    const std::string& b = full.checkpoints[i];
    if (a == b) continue;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 100 ? 0 : at - 100;
    ADD_FAILURE() << "checkpoint " << i << " differs at character " << at << ":\n--- skipped\n"
                  << a.substr(from, 200) << "\n--- full\n"
                  << b.substr(from, 200);
    break;
  }
}

}  // namespace
