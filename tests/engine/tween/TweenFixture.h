// Shared fixture for tween tests: a fresh engine per test, frames of 1/64 s
// (exact in binary, so timing assertions are exact) and a callback counter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {

class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 64;
  void Step(int frames = 1, double dt = kDt) { engine.StepFrames(frames, dt); }
  Transform* MakeTransform(const std::string& name = "t", SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent)->transform();
  }
  // A callback that appends `label` to the journal.
  Callback<> Note(std::string label) {
    return [this, label] { journal.push_back(label); };
  }
  int Count(const std::string& label) const {
    int n = 0;
    for (const auto& j : journal) n += j == label;
    return n;
  }

  CheckedEngine engine;
  std::vector<std::string> journal;
};

}  // namespace tb::testing
