// toyblocks: boots the first scene from the content folder and steps the
// frame loop, headless, with a fixed delta or with real time.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>
#include <thread>
#include <type_traits>

#include "app/Presentation.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Json.h"
#include "foundation/RandomGenerator.h"
#include "level/AutoPlayer.h"
#include "level/ScreenDump.h"
#include "services/Fernloom/KXBootstrapper.h"

namespace {

// The boot scene is the first entry of content/Scenes/scenes.json.
std::string FirstScene(const std::filesystem::path& content) {
  // The last argument of parse turns exceptions off: broken or empty text gives a discarded value,
  // which is no object, so it ends in the same empty result as a list without scenes.
  tb::FileRead read = tb::ReadWholeFile(content / "Scenes" / "scenes.json");
  const auto text = reinterpret_cast<const char*>(read.bytes.data());
  tb::Json doc = tb::Json::parse(text, text + read.bytes.size(), nullptr, false);
  if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array() && !doc["scenes"].empty() &&
      doc["scenes"][0].is_string())
    return doc["scenes"][0].get<std::string>();
  return {};
}

// A flag's number must be plain decimal digits, optionally a point and more
// digits (no sign, exponent, hex, "inf" or "nan"), within [lo, hi].
template <class T>
CLI::Validator PlainNumber(T lo, T hi) {
  // Whole and decimal types share one scanner; this constant decides whether a point is accepted
  // and how the limits are printed.
  constexpr bool kWhole = std::is_integral_v<T>;
  auto shown = [](T v) {
    if constexpr (kWhole) {
      return std::to_string(v);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "%g", v);
      return std::string(text);
    }
  };
  const std::string range = shown(lo) + " to " + shown(hi);
  const std::string kind = kWhole ? "a whole number" : "a plain decimal number";
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // CLI11 takes a returned text as the error and an empty one as acceptance, so the refusal
        // is composed up front and returned from whichever test fails.
        const std::string refused = "must be " + kind + " from " + range + ", not '" + text + "'";
        std::size_t i = 0, digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        digits = i;
        // For a decimal type 59.94 passes. "60." is refused for its empty fraction and ".5"
        // because no digit comes before the point; for a whole type the scan stops at the point
        // and the length test below refuses the text.
        if (!kWhole && digits > 0 && i < text.size() && text[i] == '.') {
          std::size_t fraction = ++i;
          while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
          if (i == fraction) return refused;
        }
        if (digits == 0 || i != text.size()) return refused;
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The scan checked only the form, so the size is judged here: a seed of
        // 18446744073709551616 is all digits but one past 64 bits, and from_chars reports it
        // through ec.
        if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return refused;
        return {};
      },
      kind + " from " + range);
}

}  // namespace

// Exit codes: 2 when a flag, the renderer or the input script is refused before the engine exists,
// 1 when booting, writing the results or the automatic player fails, 0 otherwise.
int main(int argc, char** argv) {
  CLI::App app{"toyblocks: build toy figures from block parts (headless)"};
  std::string data_dir;
  std::string input_file;
  std::string content_dir = TB_CONTENT_DIR;
  long long frames = 600;
  double fps = 60;
  bool realtime = false;
  std::uint64_t seed = 0;
  // Kept apart from the number because 0 is itself a valid seed and must not fall back to the
  // clock.
  bool seed_given = false;
  int autoplay = 0;  // levels to play, 0 = no automatic player
  std::string dump_file;
  app.add_option("--data", data_dir, "folder for save files and preferences");
  app.add_option("--content", content_dir, "resource folder")->check(CLI::ExistingDirectory);
  app.add_option("--frames", frames, "frames to run (0 = until the game quits)")
      ->check(PlainNumber(0LL, 1'000'000'000'000LL));
  app.add_option("--fps", fps, "fixed-step rate in frames per second")->check(PlainNumber(1.0, 1000.0));
  app.add_option("--input", input_file, "script of timed pointer actions to play");
  app.add_flag("--realtime", realtime, "step with real time instead of a fixed delta");
  app.add_option("--seed", seed, "random seed (default: from the local clock)")
      ->check(PlainNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()))
      ->each([&](const std::string&) { seed_given = true; });
  auto* autoplay_option = app.add_option("--autoplay", autoplay, "play LEVELS levels automatically (default 12)")
                              ->expected(0, 1)
                              ->default_str("12")
                              ->check(PlainNumber(1, 1'000'000));
  // Asked later whether --frames was given at all, since an explicit 600 looks just like the
  // default.
  auto* frames_option = app.get_option("--frames");
  app.add_option("--dump", dump_file, "write what the screen shows as JSON to FILE at exit");
  Presentation presentation;
  // The lower bound of 1 matters: EndFrame divides by this number.
  presentation.AddFlags(app, PlainNumber(1LL, 1'000'000LL));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  if (autoplay_option->count() && autoplay == 0) autoplay = 12;  // given without a number
  // Open may change realtime and frames, so it has to run before the loop reads them.
  if (!presentation.Check() || !presentation.Open(realtime, frames, frames_option->count() > 0)) return 2;
  if (!data_dir.empty()) tb::DataFolder::SetOverride(data_dir);
  // An unusable folder is reported here, once; the game then runs on what it holds in memory.
  tb::DataFolder::Open();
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
  // The cast keeps the low 32 bits, so seeds 7 and 4294967303 start this generator alike, while
  // the engine's config holds all 64. Seeding comes before the kit and the first scene start, so
  // what they draw from it follows the seed too.
  RandomGenerator::Instance().Seed(static_cast<std::int32_t>(config.seed));
  engine.System<tb::InputSystem>().Play(script);

  // The publisher's kit starts before the first scene and outlives every scene.
  KXBootstrapper::ExecuteKXManager();
  const std::string first = FirstScene(content_dir);
  if (first.empty() || !engine.LoadSceneNow(first)) {
    tb::LogError("no boot scene: content/Scenes/scenes.json must list at least one loadable scene");
    return 1;
  }
  tb::LogInfo("booted scene " + first);

  // The automatic player runs until it is done, unless --frames caps it.
  if (autoplay_option->count() && !frames_option->count()) frames = 0;
  AutoPlayer::Options play_options;
  play_options.levels = autoplay;
  AutoPlayer player(play_options);
  // Counts the results already printed; the loop below prints only those added since the last
  // frame, each once.
  std::size_t printed = 0;

  const double dt = 1.0 / fps;
  auto last = std::chrono::steady_clock::now();
  long long ran = 0;
  // BeginFrame stands last so that window events are polled only when the limit and the quit
  // request still allow a frame.
  while ((frames == 0 || ran < frames) && !engine.quitRequested() && presentation.BeginFrame(engine)) {
    if (autoplay) {
      player.Frame(engine);
      for (; printed < player.results().size(); ++printed)
        std::printf("%s\n", AutoPlayer::Line(player.results()[printed]).c_str());
      std::fflush(stdout);
      // Leaves before the step, so the pass that finds the player done is not counted in ran.
      if (player.done()) break;
    }
    double step = dt;
    if (realtime) {
      // Waits for the rest of the frame, then steps by the time really passed. At 60 fps a frame
      // that took 25 ms does not sleep and steps by about 0.025 s. Because last becomes now rather
      // than last + dt, a delay is not followed by a burst of short frames.
      std::this_thread::sleep_until(last + std::chrono::duration<double>(dt));
      auto now = std::chrono::steady_clock::now();
      step = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Step(step);
    presentation.EndFrame(engine, ++ran);
  }
  // The picture has to be drawn before Quit, while the engine still runs the scene.
  const bool pictured = presentation.Finish(engine);
  if (!engine.quitRequested()) engine.Quit();
  tb::LogInfo("ran " + std::to_string(ran) + " frames, " + std::to_string(tb::Time::timeAsDouble()) +
              " s of game time");
  if (!dump_file.empty() && !ScreenDump::Write(engine, dump_file)) return 1;
  // Tested only after the dump, so a failed picture does not cost the user the JSON file.
  if (!pictured) return 1;
  // Reached when the frame limit, a closed window or a quit request ended the loop before the
  // player was done.
  if (autoplay && !player.done()) {
    std::printf("stopped after %lld frames with %zu of %d levels cleared\n", ran, player.results().size(), autoplay);
    return 1;
  }
  if (player.stuck()) {
    std::printf("%s\n", player.stuckReason().c_str());
    return 1;
  }
  return 0;
}
