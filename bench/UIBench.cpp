// One frame of the play scene with level 1 running and the HUD shown, with a
// money event (a refresh of the counters and purchase buttons) every frame,
// and the same frame with no menu shown: the difference is the interface's
// share of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"

namespace {

class PlaySceneWithHud {
 public:
  explicit PlaySceneWithHud(ControllerUI::UIMode mode)
      : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    engine_->LoadSceneNow("scene_play");
    engine_->StepFrames(60, 1.0 / 60);
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    ui = controller ? controller->UI() : nullptr;
    if (!ui) return;
    ui->SetUIMode(mode);
    engine_->StepFrames(10, 1.0 / 60);
  }
  ~PlaySceneWithHud() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  void Frame() { engine_->Step(1.0 / 60); }

  ControllerUI* ui = nullptr;

 private:
  tb::LogCapture quiet_;
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};

void BM_PlayFrameHudShown(benchmark::State& state) {
  PlaySceneWithHud scene(ControllerUI::UIMode::Playing);
  if (!scene.ui) return state.SkipWithError("no play scene");
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_PlayFrameHudShown);

void BM_PlayFrameHudShownMoneyEvent(benchmark::State& state) {
  PlaySceneWithHud scene(ControllerUI::UIMode::Playing);
  if (!scene.ui) return state.SkipWithError("no play scene");
  for (auto _ : state) {
    Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, 0.0f);
    scene.Frame();
  }
}
BENCHMARK(BM_PlayFrameHudShownMoneyEvent);

void BM_PlayFrameNoMenu(benchmark::State& state) {
  PlaySceneWithHud scene(ControllerUI::UIMode::None);
  if (!scene.ui) return state.SkipWithError("no play scene");
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_PlayFrameNoMenu);

}  // namespace
