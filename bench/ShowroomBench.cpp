// One frame of the showroom scene (every figure owned, the gallery income
// refreshing), at rest and while the carousel turns without a pause: a new
// move starts as soon as the last one ends, each one loading a figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "foundation/DescriptorElement.h"
#include "level/ControllerShowRoom.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "managers/Managers.h"

namespace {

class ShowroomScene {
 public:
  ShowroomScene()
      : folder_(std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(folder_);
    tb::DataFolder::SetOverride(folder_);
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine_ = std::make_unique<tb::Engine>(config);
    engine_->LoadSceneNow("scene_showroom");
    Managers* hub = Managers::Instance();
    if (!hub || !hub->Archive()) return;
    for (DescriptorElement::QZBlockType type : DescriptorElement::GetAllBlockTypes()) {
      hub->Archive()->Items().AddBlock(type);
      hub->Archive()->GalleryIncome().AddGalleryIncomeEarningBlock(type);
    }
    engine_->StepFrames(90, 1.0 / 60);  // past the first refresh
    showroom = engine_->FindObjectOfType<ControllerShowRoom>();
  }
  ~ShowroomScene() {
    engine_.reset();
    tb::DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  void Frame() { engine_->Step(1.0 / 60); }
  void Press(const char* button) {
    engine_->Find(std::string("Canvas/") + button)->GetComponent<QZPfUISimpleButtonBase>()->OnButtonClicked();
  }

  ControllerShowRoom* showroom = nullptr;

 private:
  tb::LogCapture quiet_;  // the interface has no templates yet: the pool says so
  std::filesystem::path folder_;
  std::unique_ptr<tb::Engine> engine_;
};

void BM_ShowroomFrameAtRest(benchmark::State& state) {
  ShowroomScene scene;
  if (!scene.showroom) return state.SkipWithError("no showroom");
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_ShowroomFrameAtRest);

void BM_ShowroomFrameCarousel(benchmark::State& state) {
  ShowroomScene scene;
  if (!scene.showroom) return state.SkipWithError("no showroom");
  bool forward = true;
  for (auto _ : state) {
    if (!scene.showroom->IsPendingMove()) {
      // Back and forth between the first figure and the coming-soon slot.
      const int index = scene.showroom->CurrentBlockItem();
      if (index == 0) forward = true;
      if (index >= static_cast<int>(DescriptorElement::GetAllBlockTypes().size())) forward = false;
      scene.Press(forward ? "ButtonNavNext" : "ButtonNavPrev");
    }
    scene.Frame();
  }
}
BENCHMARK(BM_ShowroomFrameCarousel);

}  // namespace
