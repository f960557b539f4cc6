// Drawing a frame of level 1 with its HUD at 540 x 960 off-screen, on Mesa's
// software renderer: the whole frame (draw list, OpenGL, the GPU finished)
// and the draw list alone. Its own executable: the game's benchmarks never
// load the graphics libraries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/BenchEngine.h"
#include "engine/base/Log.h"
#include "engine/present/DrawList.h"
#include "engine/present/Font.h"
#include "engine/present/Presenter.h"
#include "foundation/RandomGenerator.h"
#include "services/Fernloom/KXBootstrapper.h"

namespace {

class Level1 {
 public:
  Level1() {
    RandomGenerator::Instance().Seed(1);
    KXBootstrapper::ExecuteKXManager();
    bench_.engine().LoadSceneNow("scene_splash");
    bench_.engine().StepFrames(300, 1.0 / 60);  // the splash, then level 1 with its HUD
  }
  tb::Engine& engine() { return bench_.engine(); }

 private:
  tb::LogCapture quiet_;
  BenchEngine bench_;
};

// range(0): samples; range(1): 1 = also read the picture back (what a screenshot costs).
void BM_RenderFrameLevel1(benchmark::State& state) {
  // CPU time of one software-renderer thread: more threads finish sooner but
  // spend more CPU on handing work around. LP_NUM_THREADS from outside wins.
  setenv("LP_NUM_THREADS", "1", 0);
  Level1 level;
  tb::PresentOptions options;
  options.samples = static_cast<int>(state.range(0));
  std::string error;
  std::unique_ptr<tb::Presenter> presenter(tb_CreatePresenter(options, &error));
  if (!presenter) {
    state.SkipWithError(error.c_str());
    return;
  }
  int w = 0, h = 0;
  presenter->Draw(level.engine());
  presenter->Pixels(w, h);  // warm: meshes uploaded, glyphs packed
  for (auto _ : state) {
    presenter->Draw(level.engine());
    if (state.range(1))
      benchmark::DoNotOptimize(presenter->Pixels(w, h).data());
    else
      presenter->Finish();
  }
}
BENCHMARK(BM_RenderFrameLevel1)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_DrawListLevel1(benchmark::State& state) {
  Level1 level;
  tb::present::Font font;
  std::string error;
  if (!font.Load(tb::PresentOptions{}.font, tb::PresentOptions{}.bold_font, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  tb::present::DrawListBuilder builder(font);
  tb::present::DrawList list;
  for (auto _ : state) {
    builder.Build(level.engine(), list);
    benchmark::DoNotOptimize(list.ui.data());
  }
  state.counters["meshes"] = static_cast<double>(list.meshes.size());
  state.counters["ui_vertices"] = static_cast<double>(list.ui.size());
}
BENCHMARK(BM_DrawListLevel1)->Unit(benchmark::kMicrosecond);

}  // namespace
