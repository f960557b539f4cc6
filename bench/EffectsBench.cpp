// The effects: one frame with 200 of them live at once (bursts, toasts, coin
// flights, animators, spins and scrolls), and the whole round of one pooled
// burst: pop, start, and its return to the pool.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "effects/QZPfEffectBlockPieceMerged.h"
#include "effects/QZPfEffectBurst.h"
#include "effects/QZPfUIEffectCoinCollected.h"
#include "effects/QZPfUIEffectToastMessage.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "managers/Managers.h"

namespace {

using Kind = ResourceLoader::PrefabKind;

// The game's content and its manager hub, on a data folder of its own.
class EffectsWorld {
 public:
  EffectsWorld() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    tb::SceneObject* hub = engine_->Instantiate("Prefabs/Managers");
    pool_ = hub->GetComponent<Managers>()->ObjectPool();
  }
  ~EffectsWorld() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  tb::Engine& engine() { return *engine_; }
  ObjectPoolManager& pool() { return *pool_; }
  void Spawn(const std::string& json) {
    std::string error;
    auto proto = engine_->resources().Parse(json, "bench.json", error);
    engine_->Instantiate(*proto);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
  ObjectPoolManager* pool_ = nullptr;
};

void BM_Frame200MixedEffects(benchmark::State& state) {
  EffectsWorld world;
  ObjectPoolManager& pool = world.pool();
  const Kind bursts[] = {Kind::QZPfEffectBlockPartAdded, Kind::QZPfEffectBlockPartCreated,
                         Kind::QZPfEffectBlockPieceMerged, Kind::QZPfEffectShootCar,
                         Kind::QZPfEffectSuccessConfettiDirectional};
  // 50 looping bursts, kept out by their owner.
  for (int i = 0; i < 50; ++i) {
    QZPfEffectBurst* burst = pool._Popup<QZPfEffectBurst>(bursts[i % 5], nullptr);
    burst->particle()->loop = true;
    burst->StartEffect(false);
  }
  // 30 toasts and 20 coin bursts that stay on screen for the whole run.
  for (int i = 0; i < 30; ++i) {
    QZPfUIEffectToastMessage* toast = pool.PopupUIEffectToastMessage(nullptr);
    toast->TextShowingTime = 1e6f;
    toast->set_Message("Not enough Gem");
    toast->StartEffect(0);
  }
  for (int i = 0; i < 20; ++i) {
    QZPfUIEffectCoinCollected* coins = pool.PopupUIEffectCoinCollected(nullptr);
    coins->set_DurationMove(1e6f);
    coins->set_DurationText(1e6f);
    coins->ShowEffect(true, {100, 1800, 0}, true, 1500);
  }
  // 40 movers, 30 turning needles and 30 scrolling textures.
  for (int i = 0; i < 40; ++i)
    world.Spawn(R"({"name": "Mover", "components": [{"type": "ObstacleMoveBetweenTwoPoint",
        "_frame": [{"from": [0, 0, 0], "to": [0, 2, 0], "duration": 1}, {"from": [0, 2, 0], "to": [1, 2, 0], "duration": 1}]}]})");
  for (int i = 0; i < 30; ++i)
    world.Spawn(R"({"name": "Needle", "components": [{"type": "ObstacleRotationByOffset", "_autoStart": true,
        "_rotationFrame": [{"rotationAnglePerSecond": [0, 0, 90], "duration": 2}]}]})");
  for (int i = 0; i < 30; ++i)
    world.Spawn(R"({"name": "Honey", "components": [{"type": "MeshRenderer", "materials": [{"name": "H"}]},
        {"type": "QZMaterialAnimation"}]})");
  tb::Engine& engine = world.engine();
  engine.StepFrames(2, 1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Frame200MixedEffects);

// A cycle of no time returns the burst inside its start, so one call runs the round.
void BM_BurstPopStartReturn(benchmark::State& state) {
  EffectsWorld world;
  ObjectPoolManager& pool = world.pool();
  QZPfEffectBlockPieceMerged* first = pool.PopupEffectBlockPieceMerged(nullptr);
  first->particle()->duration = -0.2f;
  pool.ReturnEffectBlockPieceMerged(first);
  std::int64_t n = 0;
  for (auto _ : state) {
    QZPfEffectBlockPieceMerged* burst = pool.PopupEffectBlockPieceMerged(nullptr);
    burst->transform()->set_position({1, 2, 3});
    burst->StartEffect(true);
    benchmark::DoNotOptimize(burst);
    if (++n % 1024 == 0) {  // finished routines are reclaimed between frames
      state.PauseTiming();
      world.engine().Step(0);
      state.ResumeTiming();
    }
  }
  if (pool.IdleCount(Kind::QZPfEffectBlockPieceMerged) != 1) state.SkipWithError("the burst did not come back");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BurstPopStartReturn);

}  // namespace
