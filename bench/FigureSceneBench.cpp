// One frame of the busiest figure scenes, each kept at full activity: the
// soldier firing burst after burst at its targets, the gun loading ten
// times a second at its dummy (shield blasts, shells and resets), and the
// money printer pressing ten times a second (the feed and ten falling
// sheets). The real figure templates, from the pool.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "blocks/QZBlockFinishActionSoldier.h"
#include "blocks/QZBlockPartPrePostEventMoneyPrint.h"
#include "blocks/QZBlockPartPrePostEventShootBullet.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "managers/Managers.h"
#include "managers/ObjectPoolManager.h"

namespace {

using QZBlockType = DescriptorElement::QZBlockType;

class FigureScene {
 public:
  explicit FigureScene(QZBlockType type)
      : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    Managers* hub = engine_->Instantiate("Prefabs/Managers")->GetComponent<Managers>();
    figure = hub->ObjectPool()->CreateBlockBuilder(type, nullptr);
    while (!figure->IsBlockComplete()) figure->ShowNextBlockPart(false, true, false);
    figure->ExecuteBlockFinishAction(false, [](QZPfBlockBuilderBase*) {});
    engine_->StepFrames(180, 1.0 / 60);  // the finish action and the turns are done
  }
  ~FigureScene() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  // Frames, with `fire` every `period` of them; a second of them first, untimed.
  template <class Fire>
  void Run(benchmark::State& state, int period, Fire fire) {
    for (int frame = 0; frame < 60; ++frame) Frame(frame, period, fire);
    int frame = 0;
    for (auto _ : state) Frame(frame++, period, fire);
  }

  QZPfBlockBuilderBase* figure = nullptr;

 private:
  template <class Fire>
  void Frame(int frame, int period, Fire& fire) {
    if (frame % period == 0) fire();
    engine_->Step(1.0 / 60);
  }

  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};

template <class T>
T* Find(QZPfBlockBuilderBase* figure) {
  return figure->object()->GetComponentInChildren<T>(true);
}

// A burst every 0.3 s: three bullets in the air most of the time.
void BM_SceneSoldierFiring(benchmark::State& state) {
  FigureScene scene(QZBlockType::Soldier);
  auto* soldier = Find<QZBlockFinishActionSoldier>(scene.figure);
  scene.Run(state, 18, [soldier] { soldier->_OnFireAnimationEvent(); });
}
BENCHMARK(BM_SceneSoldierFiring);

void BM_SceneGunShooting(benchmark::State& state) {
  FigureScene scene(QZBlockType::GunShooting);
  auto* gun = Find<QZBlockPartPrePostEventShootBullet>(scene.figure);
  scene.Run(state, 6, [gun] { gun->_OnFireAnimationBulletLoad(); });
}
BENCHMARK(BM_SceneGunShooting);

void BM_SceneMoneyPrinting(benchmark::State& state) {
  FigureScene scene(QZBlockType::MoneyPrinter);
  auto* printer = Find<QZBlockPartPrePostEventMoneyPrint>(scene.figure);
  scene.Run(state, 6, [printer] { printer->_OnFireMoneyPrinterPress(); });
}
BENCHMARK(BM_SceneMoneyPrinting);

}  // namespace
