// The ad facade's per-frame cost while Playing: one frame of an engine that
// holds only the headless ad variant and its dispatcher (automatic
// interstitials every 45 s of play come and go on their own), beside the
// same engine's empty frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameState.h"
#include "services/ADManagerStandIn.h"
#include "services/MainThreadDispatcher.h"

namespace {

class AdScene {
 public:
  explicit AdScene(bool withAds)
      : folder_(std::filesystem::temp_directory_path() / ("tb-bench-ad-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    GameState::gameState = GameState::State::Playing;
    if (withAds) {
      tb::SceneObject* o = tb::SceneObject::Create("Ads");
      o->AddComponent<MainThreadDispatcher>();
      o->AddComponent<ADManagerStandIn>()->Initialize();
    }
    engine_->StepFrames(10, 1.0 / 60);
  }
  ~AdScene() {
    engine_.reset();  // and with it the run state
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  void Frame() { engine_->Step(1.0 / 60); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};

void BM_AdFacadeFramePlaying(benchmark::State& state) {
  AdScene scene(true);
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_AdFacadeFramePlaying);

void BM_AdFacadeEmptyFrame(benchmark::State& state) {
  AdScene scene(false);
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_AdFacadeEmptyFrame);

}  // namespace
