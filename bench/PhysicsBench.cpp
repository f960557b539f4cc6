// Physics hot paths: ray casts against a large static scene, and full fixed
// steps of a pile of bodies on a floor: asleep, kept awake, and sliding.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace tb;

constexpr double kStep = 0.02f;

// 1,000 colliders of all three shapes on a 10 x 10 x 10 grid, 2 units apart.
void BuildGrid() {
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = SceneObject::Create("c");
    o->transform()->set_position(Vec3(i % 10, (i / 10) % 10, i / 100) * 2.0f);
    switch (i % 3) {
      case 0:
        o->AddComponent<BoxCollider>();
        break;
      case 1:
        o->AddComponent<SphereCollider>();
        break;
      default:
        o->AddComponent<CapsuleCollider>();
        break;
    }
  }
}

void BM_Raycast1000Colliders(benchmark::State& state) {
  Engine engine;
  BuildGrid();
  RaycastHit hit;
  for (auto _ : state) {
    // Diagonal through the grid: tests every collider, hits several.
    benchmark::DoNotOptimize(Physics::Raycast(Vec3(-5, 1, -5), Vec3(1, 0.3f, 1), hit));
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000Colliders);

void BM_RaycastAll1000Colliders(benchmark::State& state) {
  Engine engine;
  BuildGrid();
  for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(Vec3(-5, 1, -5), Vec3(1, 0.3f, 1)));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaycastAll1000Colliders);

// n dynamic bodies (boxes and spheres) standing on a floor, apart from each
// other, in rows of 20.
std::vector<Rigidbody*> Pile(int n) {
  SceneObject* floor = SceneObject::Create("floor");
  floor->transform()->set_position(Vec3(15, -0.5f, n / 40.0f * 1.5f));
  floor->AddComponent<BoxCollider>()->size = Vec3(40, 1, n / 20.0f * 1.5f + 5);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = SceneObject::Create("body");
    o->transform()->set_position(Vec3((i % 20) * 1.5f, 0.6f, (i / 20) * 1.5f));
    if (i % 2)
      o->AddComponent<BoxCollider>();
    else
      o->AddComponent<SphereCollider>();
    bodies.push_back(o->AddComponent<Rigidbody>());
  }
  return bodies;
}

// 200 bodies settled on the floor: asleep, their contacts kept untested.
void BM_Step200Bodies(benchmark::State& state) {
  Engine engine;
  Pile(200);
  engine.StepFrames(50, kStep);  // settle and fall asleep
  for (auto _ : state) engine.Step(kStep);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Step200Bodies);

// A step of n bodies at rest on the floor, asleep (the default) or kept awake
// with every pair tested (full work): what sleeping saves.
void StepResting(benchmark::State& state, bool fullWork) {
  EngineConfig config;
  config.full_work = fullWork;
  Engine engine(config);
  const int n = static_cast<int>(state.range(0));
  Pile(n);
  engine.StepFrames(50, kStep);
  for (auto _ : state) engine.Step(kStep);
  state.SetItemsProcessed(state.iterations() * n);
}
void BM_StepRestingBodiesAsleep(benchmark::State& state) { StepResting(state, false); }
void BM_StepRestingBodiesAwake(benchmark::State& state) { StepResting(state, true); }
BENCHMARK(BM_StepRestingBodiesAsleep)->Arg(100)->Arg(1000);
BENCHMARK(BM_StepRestingBodiesAwake)->Arg(100)->Arg(1000);

// The same n bodies sliding to and fro on the floor: every one awake and in
// contact each step.
void BM_StepSlidingBodies(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  const std::vector<Rigidbody*> bodies = Pile(n);
  engine.StepFrames(50, kStep);
  int step = 0;
  for (auto _ : state) {
    const float speed = (step++ / 25) % 2 ? -0.5f : 0.5f;
    for (Rigidbody* r : bodies) r->velocity.x = speed;
    engine.Step(kStep);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepSlidingBodies)->Arg(100)->Arg(1000);

// The same bodies falling freely through an empty world: integration only.
void BM_Step200FreeBodies(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = SceneObject::Create("body");
    o->transform()->set_position(Vec3((i % 20) * 1.5f, 0, (i / 20) * 1.5f));
    o->AddComponent<SphereCollider>();
    o->AddComponent<Rigidbody>();
  }
  for (auto _ : state) engine.Step(kStep);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Step200FreeBodies);

}  // namespace
