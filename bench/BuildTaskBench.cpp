// One frame of the first build level, booted through the real scenes: idle
// (the ticker and the countdowns running), tapped every frame, and while a
// collection runs (a covered goal is taken off the board, flown and turned
// into copies, then the copies are cleared and the next collection starts).
// Each with the data folder in memory (/0) and on disk (/1), where the saves
// of the money ticks wait for the disk.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/base/Log.h"
#include "level/ControllerGame.h"
#include "level/QZInputHandlerTap.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZTaskMyGameBaseClickAndInstall.h"
#include "managers/Managers.h"

namespace {

using Piece = DescriptorElement::QZBlockPieceType;

class BuildLevel {
 public:
  explicit BuildLevel(const benchmark::State& state)
      : bench_(state.range(0) ? BenchEngine::Data::OnDisk : BenchEngine::Data::InMemory) {
    bench_.engine().LoadSceneNow("scene_splash");
    for (int frame = 0; frame < 600 && !task; ++frame) {
      Frame();
      ControllerGame* controller = UmbGlobal::GetControllerGame();
      QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
      auto* found = level ? level->object()->GetComponentInChildren<QZTaskMyGameBaseClickAndInstall>() : nullptr;
      if (found && found->IsTaskStarted()) task = found;
    }
  }
  void Frame() { bench_.engine().Step(1.0 / 60); }
  // A goal of one base piece, covered at once: the collection starts now.
  void StartCollection() {
    QZTaskMyGameBaseClickAndInstall::PieceGoal goal;
    goal.Set(Piece::Level1, 1);
    task->Map()->SetBlockPartGoal(goal, false);
    task->_AddBlockPiece(Piece::Level1, true);
  }

  QZTaskMyGameBaseClickAndInstall* task = nullptr;

 private:
  tb::LogCapture quiet_;  // the interface has no templates yet: the pool says so
  BenchEngine bench_;
};

void BM_BuildLevelFrameIdle(benchmark::State& state) {
  BuildLevel level(state);
  if (!level.task) return state.SkipWithError("no build level");
  for (auto _ : state) level.Frame();
}
BENCHMARK(BM_BuildLevelFrameIdle)->ArgName("disk")->Arg(0)->Arg(1);

void BM_BuildLevelFrameTapping(benchmark::State& state) {
  BuildLevel level(state);
  if (!level.task) return state.SkipWithError("no build level");
  for (auto _ : state) {
    level.task->TapHandler()->OnTap(tb::Vec3(0.0f));
    level.Frame();
  }
}
BENCHMARK(BM_BuildLevelFrameTapping)->ArgName("disk")->Arg(0)->Arg(1);

void BM_BuildLevelFrameDuringACollection(benchmark::State& state) {
  BuildLevel level(state);
  if (!level.task) return state.SkipWithError("no build level");
  for (auto _ : state) {
    if (!level.task->IsCollectionPending()) {
      state.PauseTiming();
      if (level.task->IsWaitingForInstall()) {
        level.task->Installer()->Cleanup();
        level.task->Installer()->SetDragAndDropMode(false);
      }
      level.StartCollection();
      state.ResumeTiming();
    }
    level.Frame();
  }
}
BENCHMARK(BM_BuildLevelFrameDuringACollection)->ArgName("disk")->Arg(0)->Arg(1);

}  // namespace
