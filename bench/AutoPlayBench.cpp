// The automatic player through levels 1 to 12 from a fresh data folder, on
// disk (the temporary folder) and on a memory file system (/dev/shm), at the
// executable's default 60 frames a second and seed 7 (toyblocks --seed 7
// --autoplay 12): the wall time of the whole run, with the frames and game
// seconds it played per second of wall time, and its speed against the
// stored baseline (speed_x: frames per second over the baseline's).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "level/AutoPlayer.h"

namespace {

// Before the per-frame work was cut: 230,172 frames in 24.4 s (Release, data
// folder in memory, median of 3).
constexpr double kBaselineFramesPerSecond = 230172 / 24.4;

void PlayTwelveLevels(benchmark::State& state, const std::filesystem::path& parent) {
  if (!std::filesystem::is_directory(parent)) return state.SkipWithError(("no folder " + parent.string()).c_str());
  double frames = 0, seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = parent / ("tb-autoplay-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    tb::DataFolder::SetOverride(folder);
    {
      tb::EngineConfig config;
      config.content_dir = TB_CONTENT_DIR;
      config.seed = 7;
      tb::Engine engine(config);
      engine.LoadSceneNow("scene_splash");
      AutoPlayer player;
      state.ResumeTiming();
      while (!player.done()) {
        player.Frame(engine);
        engine.Step(1.0 / 60);
      }
      state.PauseTiming();
      if (player.stuck()) state.SkipWithError(player.stuckReason().c_str());
      frames += static_cast<double>(engine.time().frame);
      seconds += engine.time().time;
    }
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["speed_x"] = benchmark::Counter(frames / kBaselineFramesPerSecond, benchmark::Counter::kIsRate);
  state.counters["game_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  state.counters["game_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}

void BM_AutoPlayOnDisk(benchmark::State& state) { PlayTwelveLevels(state, std::filesystem::temp_directory_path()); }
void BM_AutoPlayInMemory(benchmark::State& state) { PlayTwelveLevels(state, "/dev/shm"); }

BENCHMARK(BM_AutoPlayOnDisk)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AutoPlayInMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
