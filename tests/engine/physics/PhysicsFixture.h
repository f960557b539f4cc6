// Shared fixture: a fresh engine per test, one fixed step per frame, shape
// builders and a component that journals every contact it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {

// The function-local static gives one list for the whole program, shared by all logs. It outlives
// a test, so the fixture clears it at the start.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Journals "label.Event:other" for each contact; keeps the last collision.
class ContactLog : public Component {
 public:
  std::string label = "log";
  // Only an enter overwrites this; exits and trigger events leave it, so a test can read the first
  // impact many steps later.
  Collision last;
  void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
  void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override {
    last = c;
    Note("CollisionEnter", *c.collider);
  }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

 private:
  void Note(const char* event, Collider& other) {
    // The left part is this log's label, the right part the name of the object that owns the other
    // collider. Two logs on one object can thus be told apart.
    Journal().push_back(label + "." + event + ":" + other.object()->name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  using J = std::vector<std::string>;
  // The fixed delta as a double: each frame runs exactly one fixed step.
  static constexpr double kStep = 0.02f;

  // The journal and the layer names are global and survive the engine, so leftovers of an earlier
  // test are removed here. The engine member is already built when this body runs.
  PhysicsTest() {
    Journal().clear();
    Layers::ResetToDefaults();
  }
  // Undoes any renamed layers, for tests that do not use this fixture.
  ~PhysicsTest() override { Layers::ResetToDefaults(); }

  void Step(int steps = 1) { engine.StepFrames(steps, kStep); }
  PhysicsWorld& world() { return engine.System<PhysicsWorld>(); }

  SceneObject* Make(const std::string& name, const Vec3& position, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    // Set after the parent is attached, so the position is in world space even for a child.
    o->transform()->set_position(position);
    return o;
  }
  BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
    auto* c = Make(name, position)->AddComponent<BoxCollider>();
    c->size = size;
    return c;
  }
  SphereCollider* Ball(const std::string& name, const Vec3& position, float radius = 0.5f) {
    auto* c = Make(name, position)->AddComponent<SphereCollider>();
    c->radius = radius;
    return c;
  }
  // By default the body is dynamic and falls; callers turn gravity off when they need motion from
  // one cause only.
  Rigidbody* Body(SceneObject* o, bool kinematic = false, bool gravity = true) {
    auto* r = o->AddComponent<Rigidbody>();
    r->isKinematic = kinematic;
    r->useGravity = gravity;
    return r;
  }
  ContactLog* Listen(SceneObject* o, const std::string& label) {
    auto* l = o->AddComponent<ContactLog>();
    l->label = label;
    return l;
  }

  CheckedEngine engine;
};

}  // namespace tb::testing
