// A pooled object's pop and return against instantiating and destroying the
// same template: what the pools save on every effect, popup and piece.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "managers/ObjectPoolManager.h"

namespace {

class BenchPooled : public tb::Component, public IObjectPool {
 public:
  void ObjectPopuped() override { ++uses; }
  int uses = 0;
  float speed = 1.0f;
  static void Describe(tb::Fields<BenchPooled>& f) { f.Add("speed", &BenchPooled::speed); }
};
// Registered by hand, not with REGISTER_COMPONENT: the bench is no part of
// the game, whose declared registrations the content tests hold to the sources.
const tb::TypeRegistrar<BenchPooled> kBenchPooled("BenchPooled");

// A coin-like template: a root with the pooled component and two children.
class CoinContent {
 public:
  CoinContent() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "Prefabs/Element");
    std::ofstream(root_ / "Prefabs/Element/QZPfCoin.json") << R"({"name": "Coin",
      "components": [{"type": "BenchPooled", "speed": 2}],
      "children": [{"name": "Body", "transform": {"position": [0, 0.5, 0]}},
                   {"name": "Shine", "children": [{"name": "Spark"}]}]})";
  }
  ~CoinContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  tb::EngineConfig Config() const {
    tb::EngineConfig c;
    c.content_dir = root_;
    return c;
  }

 private:
  std::filesystem::path root_;
};

void BM_PoolPopAndReturn(benchmark::State& state) {
  CoinContent content;
  tb::Engine engine(content.Config());
  ObjectPoolManager* pool = tb::SceneObject::Create("Hub")->AddComponent<ObjectPoolManager>();
  tb::Transform* parent = tb::SceneObject::Create("Parent")->transform();
  pool->ReturnCoin(pool->PopupCoin<BenchPooled>(parent));  // the one creation
  for (auto _ : state) {
    BenchPooled* coin = pool->PopupCoin<BenchPooled>(parent);
    benchmark::DoNotOptimize(coin);
    pool->ReturnCoin(coin);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolPopAndReturn);

void BM_InstantiateAndDestroy(benchmark::State& state) {
  CoinContent content;
  tb::Engine engine(content.Config());
  const tb::SceneObject* prefab = engine.resources().Load("Prefabs/Element/QZPfCoin");
  tb::SceneObject* parent = tb::SceneObject::Create("Parent");
  std::int64_t n = 0;
  for (auto _ : state) {
    tb::SceneObject* coin = engine.Instantiate(*prefab, parent);
    benchmark::DoNotOptimize(coin->GetComponent<BenchPooled>());
    tb::DestroyImmediate(coin);
    if (++n % 1024 == 0) {  // destroyed objects are freed between frames
      state.PauseTiming();
      engine.Step(0);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
