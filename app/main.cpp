// toyblocks: boots the first scene from the content folder and steps the
// frame loop, headless, with a fixed delta or with real time.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <thread>
#include <type_traits>

#include "app/Presentation.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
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

// The boot scene is the first entry of the content's scene list.
const std::filesystem::path kSceneList = "Scenes/scenes.json";

std::string FirstScene(const std::filesystem::path& content) {
  tb::FileRead read = tb::ReadWholeFile(content / kSceneList);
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
        const std::string refused = "must be " + kind + " from " + range + ", not '" + text + "'";
        std::size_t i = 0, digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        digits = i;
        if (!kWhole && digits > 0 && i < text.size() && text[i] == '.') {
          std::size_t fraction = ++i;
          while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
          if (i == fraction) return refused;
        }
        if (digits == 0 || i != text.size()) return refused;
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return refused;
        return {};
      },
      kind + " from " + range);
}

// Text values (folders, files, times) must not be empty: an empty one would
// silently stand for the default or for nothing.
// `then` checks what is not empty.
CLI::Validator NonEmpty(CLI::Validator then = {}) {
  return CLI::Validator(
      [then](std::string& text) { return text.empty() ? std::string("must not be empty") : then(text); }, "not empty");
}

// --now: an ISO 8601 UTC time.
CLI::Validator IsoUtcTime() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (tb::DateTime::ParseIsoUtc(text)) return {};
        return "must be a UTC time as YYYY-MM-DDTHH:MM:SSZ (seconds may have up to 7 decimals), not '" + text + "'";
      },
      "YYYY-MM-DDTHH:MM:SSZ");
}

// The running executable, for finding the content beside it.
std::filesystem::path ThisExecutable(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(argv0, error);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"toyblocks: build toy figures from block parts (headless)"};
  std::string data_dir;
  std::string input_file;
  std::string content_dir;  // empty: looked for beside the executable, then in the source tree
  std::string now_text;
  long long frames = 600;
  double fps = 60;
  bool realtime = false;
  std::uint64_t seed = 0;
  bool seed_given = false;
  int autoplay = 0;  // levels to play, 0 = no automatic player
  std::string dump_file;
  app.set_version_flag("--version", "toyblocks " TB_VERSION);
  app.add_option("--data", data_dir, "folder for save files and preferences")->check(NonEmpty());
  app.add_option("--content", content_dir, "resource folder")->check(NonEmpty(CLI::ExistingDirectory));
  app.add_option("--frames", frames, "frames to run (0 = until the game quits)")
      ->check(PlainNumber(0LL, 1'000'000'000'000LL));
  app.add_option("--fps", fps, "fixed-step rate in frames per second")->check(PlainNumber(1.0, 1000.0));
  app.add_option("--input", input_file, "script of timed pointer actions to play")->check(NonEmpty());
  auto* realtime_flag = app.add_flag("--realtime", realtime, "step with real time instead of a fixed delta");
  app.add_option("--now", now_text, "UTC time the game's clock starts at (default: the system clock's)")
      ->check(NonEmpty(IsoUtcTime()))
      ->excludes(realtime_flag);
  app.add_option("--seed", seed, "random seed (default: from the local clock)")
      ->check(PlainNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()))
      ->each([&](const std::string&) { seed_given = true; });
  auto* autoplay_option = app.add_option("--autoplay", autoplay, "play LEVELS levels automatically (default 12)")
                              ->expected(0, 1)
                              ->default_str("12")
                              ->check(PlainNumber(1, 1'000'000));
  auto* frames_option = app.get_option("--frames");
  app.add_option("--dump", dump_file, "write what the screen shows as JSON to FILE at exit")->check(NonEmpty());
  Presentation presentation;
  presentation.AddFlags(app, PlainNumber(1LL, 1'000'000LL));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  // An empty value reaches no check: "--autoplay ''" is not "--autoplay".
  for (const std::string& given : autoplay_option->results()) {
    if (given.empty()) {
      std::fprintf(stderr, "--autoplay: must not be empty\n");
      return 2;
    }
  }
  if (autoplay_option->count() && autoplay == 0) autoplay = 12;  // given without a number
  if (content_dir.empty()) {
    const std::vector<std::filesystem::path> tried = tb::Resources::ContentFolders(ThisExecutable(argv[0]));
    const auto found = tb::Resources::FirstHolding(tried, kSceneList);
    if (!found) {
      std::string folders;
      for (const auto& folder : tried) folders += (folders.empty() ? "" : ", ") + folder.string();
      tb::LogError("no content folder: none of " + folders + " holds " + kSceneList.string() +
                   "; give one with --content DIR");
      return 1;
    }
    content_dir = found->string();
  }
  if (!dump_file.empty()) {
    // Said before the run rather than after it.
    std::string refused;
    if (!tb::CanReplace(dump_file, refused)) {
      tb::LogError("cannot write " + dump_file + ": " + refused);
      return 1;
    }
  }
  if (!presentation.Check() || !presentation.Open(realtime, frames, frames_option->count() > 0)) return 2;
  if (realtime && !now_text.empty()) {
    // A window steps in real time, on the system's clock.
    std::fprintf(stderr, "--now: not with a run that steps in real time (--realtime, --window)\n");
    return 2;
  }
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
  // A fixed-step run reads its own clock, started at --now and advanced with
  // the frame loop, so a slow machine sees the same times as a fast one.
  const tb::Ticks start = now_text.empty() ? tb::Clock::UtcNow() : tb::DateTime::ParseIsoUtc(now_text)->ticks();
  tb::EngineConfig config;
  config.content_dir = content_dir;
  config.seed = seed_given ? seed : static_cast<std::uint64_t>(start + tb::Clock::LocalOffset(start));
  if (!realtime) config.clock_start = start;
  tb::Engine engine(config);
  RandomGenerator::Instance().Seed(config.seed);
  engine.System<tb::InputSystem>().Play(script);

  // The publisher's kit starts before the first scene and outlives every scene.
  KXBootstrapper::ExecuteKXManager();
  const std::string first = FirstScene(content_dir);
  if (first.empty() || !engine.LoadSceneNow(first)) {
    tb::LogError("no boot scene: " + (std::filesystem::path(content_dir) / kSceneList).string() +
                 " must list at least one loadable scene");
    return 1;
  }
  tb::LogInfo("booted scene " + first + " from " + content_dir);

  // The automatic player runs until it is done, unless --frames caps it.
  if (autoplay_option->count() && !frames_option->count()) frames = 0;
  AutoPlayer::Options play_options;
  play_options.levels = autoplay;
  AutoPlayer player(play_options);
  std::size_t printed = 0;

  const double dt = 1.0 / fps;
  auto last = std::chrono::steady_clock::now();
  long long ran = 0;
  while ((frames == 0 || ran < frames) && !engine.quitRequested() && presentation.BeginFrame(engine)) {
    if (autoplay) {
      player.Frame(engine);
      for (; printed < player.results().size(); ++printed)
        std::printf("%s\n", AutoPlayer::Line(player.results()[printed]).c_str());
      std::fflush(stdout);
      if (player.done()) break;
    }
    double step = dt;
    if (realtime) {
      std::this_thread::sleep_until(last + std::chrono::duration<double>(dt));
      auto now = std::chrono::steady_clock::now();
      step = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Step(step);
    presentation.EndFrame(engine, ++ran);
  }
  const bool pictured = presentation.Finish(engine);
  if (!engine.quitRequested()) engine.Quit();
  tb::LogInfo("ran " + std::to_string(ran) + " frames, " + std::to_string(tb::Time::timeAsDouble()) +
              " s of game time");
  if (!dump_file.empty() && !ScreenDump::Write(engine, dump_file)) return 1;
  if (!pictured) return 1;
  if (engine.exitCode() != 0) return engine.exitCode();  // the game stopped on an error it logged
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
