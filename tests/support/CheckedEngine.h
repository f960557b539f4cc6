// An engine for tests whose frame steps check the engine's invariants
// (Engine::Validate) after every frame, failing the running test with what
// broke. Fixtures hold one instead of a plain Engine:
//   class MyTest : public ::testing::Test { protected: tb::testing::CheckedEngine engine; };
// and every engine.Step / engine.StepFrames then validates, so each test
// checks the lifecycle invariants for free.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tb::testing {

inline ::testing::AssertionResult EngineIsValid(const Engine& engine) {
  const std::vector<std::string> problems = engine.Validate();
  if (problems.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "engine invariants broken:";
  for (const std::string& p : problems) failure << "\n  " << p;
  return failure;
}

class CheckedEngine : public Engine {
 public:
  using Engine::Engine;
  // These hide Engine's own, so that fixtures and tests step through them.
  void Step(double unscaled_delta) {
    Engine::Step(unscaled_delta);
    EXPECT_TRUE(EngineIsValid(*this)) << "after frame " << time().frame;
  }
  void StepFrames(int count, double unscaled_delta) {
    for (int i = 0; i < count; ++i) Step(unscaled_delta);
  }
};

}  // namespace tb::testing
