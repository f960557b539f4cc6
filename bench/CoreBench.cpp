// The engine core's hot paths against their plain-C++ baselines.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace {

using namespace tb;

struct Ticker : Component {
  int ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

constexpr int kComponents = 10'000;

void BM_UpdateDispatch(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kComponents; ++i) SceneObject::Create("o")->AddComponent<Ticker>();
  engine.Step(0);  // Start
  // Only the Update phase is of interest; the other phases are empty here.
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_UpdateDispatch);

// The same virtual calls on the same components, without the engine.
void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine engine;
  std::vector<Component*> list;
  for (int i = 0; i < kComponents; ++i) list.push_back(SceneObject::Create("o")->AddComponent<Ticker>());
  for (auto _ : state)
    for (Component* c : list) c->Update();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop);

Routine Forever() {
  for (;;) co_await NextFrame();
}

void BM_ResumeWaitingRoutines(benchmark::State& state) {
  Engine engine;
  Component* host = SceneObject::Create("host")->AddComponent<Ticker>();
  for (int i = 0; i < kComponents; ++i) host->StartRoutine(Forever());
  engine.Step(0);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_ResumeWaitingRoutines);

void BM_Instantiate100(benchmark::State& state) {
  Engine engine;
  auto proto = SceneObject::CreateDetached("root");
  SceneObject* parent = proto.get();
  for (int i = 1; i < 100; ++i) {
    auto child = SceneObject::CreateDetached("child");
    child->AddComponent<Ticker>();
    SceneObject* raw = child.get();
    parent->AddChildDetached(std::move(child));
    if (i % 10 == 0) parent = raw;  // a tree ten levels deep
  }
  for (auto _ : state) {
    SceneObject* o = engine.Instantiate(*proto);
    state.PauseTiming();
    engine.DestroyImmediate(o);
    engine.Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate100)->Unit(benchmark::kMicrosecond);

// Takes `v` in a register and lets the compiler assume that all memory
// changed, as an opaque call would. (DoNotOptimize may take the field's
// address instead of reading it.)
inline void UseAcrossCall(int v) { asm volatile("" : : "r"(v) : "memory"); }

// A field read through each of 1000 handles against the same through raw
// pointers: in a tight loop, and with an opaque call between reads, after
// which every load that is not of a constant address must be made again.
template <bool kBetweenCalls, class Ref>
void ReadTicks(benchmark::State& state, std::vector<Ref>& refs) {
  for (auto _ : state) {
    int sum = 0;
    for (const Ref& r : refs) {
      const int ticks = r->ticks;
      if constexpr (kBetweenCalls)
        UseAcrossCall(ticks);
      else
        sum += ticks;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(refs.size()));
}

template <bool kBetweenCalls>
void BM_HandleDeref(benchmark::State& state) {
  Engine engine;
  std::vector<Handle<Ticker>> handles;
  for (int i = 0; i < 1000; ++i) handles.emplace_back(SceneObject::Create("o")->AddComponent<Ticker>());
  ReadTicks<kBetweenCalls>(state, handles);
}
BENCHMARK(BM_HandleDeref<false>);
BENCHMARK(BM_HandleDeref<true>);

template <bool kBetweenCalls>
void BM_RawPointerDeref(benchmark::State& state) {
  Engine engine;
  std::vector<Ticker*> pointers;
  for (int i = 0; i < 1000; ++i) pointers.push_back(SceneObject::Create("o")->AddComponent<Ticker>());
  ReadTicks<kBetweenCalls>(state, pointers);
}
BENCHMARK(BM_RawPointerDeref<false>);
BENCHMARK(BM_RawPointerDeref<true>);

}  // namespace
