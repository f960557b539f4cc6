// toyblocks: boots the first scene from the content folder and steps the
// frame loop, headless, with a fixed delta or with real time.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "foundation/RandomGenerator.h"

namespace {

// The boot scene is the first entry of content/Scenes/scenes.json.
std::string FirstScene(const std::filesystem::path& content) {
  std::ifstream in(content / "Scenes" / "scenes.json");
  tb::Json doc = tb::Json::parse(in, nullptr, false);
  if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array() && !doc["scenes"].empty() &&
      doc["scenes"][0].is_string())
    return doc["scenes"][0].get<std::string>();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"toyblocks: build toy figures from block parts (headless)"};
  std::string data_dir;
  std::string input_file;
  std::string content_dir = TB_CONTENT_DIR;
  long long frames = 600;
  double fps = 60;
  bool realtime = false;
  std::uint64_t seed = 0;
  bool seed_given = false;
  app.add_option("--data", data_dir, "folder for save files and preferences");
  app.add_option("--content", content_dir, "resource folder")->check(CLI::ExistingDirectory);
  app.add_option("--frames", frames, "frames to run (0 = until the game quits)")
      ->check(CLI::Range(0LL, 1000000000000LL));
  app.add_option("--fps", fps, "fixed-step rate in frames per second")->check(CLI::Range(1.0, 1000.0));
  app.add_option("--input", input_file, "script of timed pointer actions to play");
  app.add_flag("--realtime", realtime, "step with real time instead of a fixed delta");
  app.add_option("--seed", seed, "random seed (default: from the local clock)")->each([&](const std::string&) {
    seed_given = true;
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  if (!data_dir.empty()) tb::DataFolder::SetOverride(data_dir);
  std::vector<tb::PointerAction> script;
  if (!input_file.empty()) {
    std::string error;
    if (!tb::InputScript::Load(input_file, script, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  tb::EngineConfig config;
  config.content_dir = content_dir;
  config.seed = seed_given ? seed : static_cast<std::uint64_t>(tb::Clock::LocalNow());
  tb::Engine engine(config);
  RandomGenerator::Instance().Seed(static_cast<std::int32_t>(config.seed));
  engine.System<tb::InputSystem>().Play(script);

  const std::string first = FirstScene(content_dir);
  if (first.empty() || !engine.LoadSceneNow(first)) {
    tb::LogError("no boot scene: content/Scenes/scenes.json must list at least one loadable scene");
    return 1;
  }
  tb::LogInfo("booted scene " + first);

  const double dt = 1.0 / fps;
  auto last = std::chrono::steady_clock::now();
  long long ran = 0;
  while ((frames == 0 || ran < frames) && !engine.quitRequested()) {
    double step = dt;
    if (realtime) {
      std::this_thread::sleep_until(last + std::chrono::duration<double>(dt));
      auto now = std::chrono::steady_clock::now();
      step = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Step(step);
    ++ran;
  }
  if (!engine.quitRequested()) engine.Quit();
  tb::LogInfo("ran " + std::to_string(ran) + " frames, " + std::to_string(tb::Time::timeAsDouble()) +
              " s of game time");
  return 0;
}
