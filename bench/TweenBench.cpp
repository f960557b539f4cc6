// The tween phase with many tweens running at once.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace tb;

constexpr int kTweens = 1'000;

// Endless yoyo moves, one per object: the phase poses every one each frame.
void BM_TweenPhase1000Moves(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kTweens; ++i)
    DOLocalMove(SceneObject::Create("o")->transform(), Vec3(1, 2, 3), 1).SetLoops(-1, LoopType::Yoyo);
  engine.Step(0);
  engine.time().delta = 1.0f / 60;  // the phase alone, as if frames went by
  for (auto _ : state) engine.System<TweenSystem>().Tweens();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenPhase1000Moves);

// A mix of moves, rotations, scales and plain values, through whole frames.
void BM_Frame1000MixedTweens(benchmark::State& state) {
  Engine engine;
  float sink = 0;
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = SceneObject::Create("o")->transform();
    switch (i % 4) {
      case 0:
        DOMove(t, Vec3(1, 2, 3), 1).SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        DOLocalRotate(t, Vec3(0, 90, 0), 1).SetLoops(-1, LoopType::Yoyo);
        break;
      case 2:
        DOScale(t, 2.0f, 1).SetEase(Ease::OutBack).SetLoops(-1);
        break;
      default:
        DOTo<float>([&] { return sink; }, [&](const float& v) { sink = v; }, 1.0f, 1).SetLoops(-1);
        break;
    }
  }
  engine.Step(0);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Frame1000MixedTweens);

}  // namespace
