// One frame of the runner level while the runner runs through a course of
// 50 obstacles (the level's blocks and gates and 44 more blocks), steered
// across the road by the swipe value.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfObstacleBase.h"
#include "level/QZTaskRunnerMyGame.h"
#include "managers/ControllerCamera.h"

namespace {

class RunnerScene {
 public:
  static constexpr int kObstacles = 50;

  RunnerScene() {
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    engine_->Instantiate("Prefabs/Managers");
    tb::SceneObject* controllerObject = tb::SceneObject::Create("Controller");
    tb::SceneObject::Create("Light", controllerObject)->AddComponent<tb::Light>();
    controllerObject->AddComponent<ControllerCamera>();
    auto* controller = controllerObject->AddComponent<ControllerGame>();
    controller->set_enabled(false);
    tb::SceneObject* levelObject = engine_->Instantiate("Levels/Runner/LevelRunner1");
    task = levelObject->GetComponentInChildren<QZTaskRunnerMyGame>();
    tb::SceneObject* course = task->object()->Find("Course");
    const int own = static_cast<int>(levelObject->GetComponentsInChildren<QZPfObstacleBase>().size());
    for (int i = 0; own + i < kObstacles; ++i) {
      tb::SceneObject* block = engine_->Instantiate("Prefabs/Runner/QZPfObstacleStatic", course);
      block->transform()->set_localPosition(tb::Vec3(-3.0f + 3.0f * static_cast<float>(i % 3), 0, 5.0f + 1.2f * i));
    }
    obstacles = static_cast<int>(levelObject->GetComponentsInChildren<QZPfObstacleBase>().size());
    QZLevelMapBase* level = levelObject->GetComponent<QZLevelMapBase>();
    level->SetUpInitialParam(controller);
    level->PrepareLevel();
    GameState::gameState = GameState::State::Playing;
    controller->StartRoutine(level->CoroutineStartLevel());
    for (int frame = 0; frame < 120 && !task->IsRunning(); ++frame) Frame();
  }

  // A frame; the runner starts again at the course's start before the finish line, unhurt.
  void Frame() {
    engine_->Step(1.0 / 60);
    QZPfRunnerBase* runner = task->Runner();
    if (runner->Position().z > 60.0f) runner->set_Position(tb::Vec3(0.0f));
    runner->set_RunnerLife(1e9f);
  }

  QZTaskRunnerMyGame* task = nullptr;
  int obstacles = 0;

 private:
  tb::LogCapture quiet_;  // the minimal controller has no menus: it says so
  std::unique_ptr<tb::Engine> engine_;
};

void BM_RunnerFrame50Obstacles(benchmark::State& state) {
  RunnerScene scene;
  if (!scene.task || !scene.task->IsRunning()) return state.SkipWithError("the runner does not run");
  if (scene.obstacles != RunnerScene::kObstacles) return state.SkipWithError("not 50 obstacles");
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_RunnerFrame50Obstacles);

}  // namespace
