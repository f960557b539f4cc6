// Physics hot paths: ray casts against a large static scene, and full fixed
// steps of a pile of bodies resting on a floor.
#include <benchmark/benchmark.h>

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

// 200 dynamic bodies (boxes and spheres) resting on a floor, apart from each
// other: 200 live solid contacts every step.
void BM_Step200Bodies(benchmark::State& state) {
  Engine engine;
  SceneObject* floor = SceneObject::Create("floor");
  floor->transform()->set_position(Vec3(15, -0.5f, 7.5f));
  floor->AddComponent<BoxCollider>()->size = Vec3(40, 1, 20);
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = SceneObject::Create("body");
    o->transform()->set_position(Vec3((i % 20) * 1.5f, 0.6f, (i / 20) * 1.5f));
    if (i % 2)
      o->AddComponent<BoxCollider>();
    else
      o->AddComponent<SphereCollider>();
    o->AddComponent<Rigidbody>();
  }
  engine.StepFrames(50, kStep);  // settle
  for (auto _ : state) engine.Step(kStep);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Step200Bodies);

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
