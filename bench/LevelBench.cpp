// One frame of the play scene with level 1 running (the bear, its board and
// the camera rig, the gestures and the installer on), at rest and while a
// copy of the next part is dragged back and forth through the real input.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameState.h"
#include "level/ControllerGame.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"

namespace {

class PlayScene {
 public:
  PlayScene() : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    engine_->LoadSceneNow("scene_play");
    engine_->StepFrames(60, 1.0 / 60);  // the level starts and its camera settles
    ControllerGame* controller = UmbGlobal::GetControllerGame();
    level = controller ? controller->CurrentLevel() : nullptr;
    if (!level) return;
    field = level->object()->GetComponentInChildren<QZPfEnvironmentBase>();
    installer = level->object()->GetComponentInChildren<QZInstallByDragAndDrop>();
    level->object()->GetComponentInChildren<QZInputHandlerTap>()->SetEnabled(true);
    level->object()->GetComponentInChildren<QZInputHandlerSwipeLeftRight>()->SetEnabled(true);
    field->EnableMerge(true);
  }
  ~PlayScene() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  // The next part's copies handed to the installer, landed, and the first one picked up.
  bool StartDrag() {
    QZPfEnvironmentBase::PartList twins, places;
    const auto copies = field->CreateNextBlockParts(twins);
    if (!copies || copies->empty()) return false;
    for (const auto& copy : *copies) places.emplace_back(field->BlockBuilder()->FindBlockPartByID(copy->ID()));
    installer->SetDragAndDropObject(*copies, places);
    engine_->StepFrames(60, 1.0 / 60);
    const tb::Vec3 at = tb::Camera::main()->WorldToScreenPoint((*copies)[0]->GetRigidPosition());
    grab = tb::Vec2(at.x, at.y);
    input().Press(grab);
    Frame();
    return installer->TouchedBlockPart() != nullptr;
  }
  void Frame() { engine_->Step(1.0 / 60); }
  tb::InputSystem& input() { return engine_->System<tb::InputSystem>(); }

  QZLevelMapBase* level = nullptr;
  QZPfEnvironmentBase* field = nullptr;
  QZInstallByDragAndDrop* installer = nullptr;
  tb::Vec2 grab{0.0f};

 private:
  tb::LogCapture quiet_;  // the effects have no templates yet: the pool says so
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};

void BM_LevelFrameAtRest(benchmark::State& state) {
  PlayScene scene;
  if (!scene.level) return state.SkipWithError("no level");
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_LevelFrameAtRest);

void BM_LevelFrameDrag(benchmark::State& state) {
  PlayScene scene;
  if (!scene.level || !scene.StartDrag()) return state.SkipWithError("no copy to drag");
  int frame = 0;
  for (auto _ : state) {
    // 100 pixels to the side and back, a pixel more each frame.
    const float dx = static_cast<float>(frame % 200 < 100 ? frame % 100 : 100 - frame % 100);
    scene.input().Move(scene.grab + tb::Vec2(dx, 0.0f));
    scene.Frame();
    ++frame;
  }
}
BENCHMARK(BM_LevelFrameDrag);

}  // namespace
