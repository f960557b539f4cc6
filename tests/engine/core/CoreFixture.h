// Shared fixture: a fresh engine per test and a component that records its
// lifecycle calls into one journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {

// One list for the whole process, shared by the files that include this header. It outlives
// engines, so callbacks from an engine's destruction can still be read.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Component {
 public:
  std::string label = "r";
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void Update() override { Journal().push_back(label + ".Update"); }
  void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
  // Lists the label as a field, which lets a cloned component log under its template's label.
  static void Describe(Fields<Recorder>& f) { f.Add("label", &Recorder::label); }
};

class CoreTest : public ::testing::Test {
 protected:
  // Drops entries left by an earlier test, including those from its engine's teardown.
  CoreTest() { Journal().clear(); }
  // Exact binary fractions keep timing assertions exact.
  static constexpr double kDt = 1.0 / 64;
  void Step(int frames = 1, double dt = kDt) { engine.StepFrames(frames, dt); }
  // On an active object Awake and OnEnable run inside AddComponent, before the label is set, and
  // log as "r".
  Recorder* MakeRecorder(const std::string& label, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(label, parent);
    Recorder* r = o->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
  CheckedEngine engine;
};

}  // namespace tb::testing
