// Shared helpers of the effect tests: an engine on the game's content folder
// with the game's own manager hub (so the pools hand out the real effect
// templates and the sounds are the real ones),
// objects made from inline templates, and frame stepping by time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/managers/ManagersTestSupport.h"

namespace effectstest {

using managerstest::kFrame60;
using managerstest::kFrame64;
using Kind = ResourceLoader::PrefabKind;

class EffectsTest : public managerstest::ManagersTest {
 protected:
  EffectsTest() {
    tb::EngineConfig config;
    config.content_dir = TB_CONTENT_DIR;
    engine = std::make_unique<tb::testing::CheckedEngine>(config);
    tb::SceneObject* o = engine->Instantiate("Prefabs/Managers");
    hub = o ? o->GetComponent<Managers>() : nullptr;
    pool = hub ? hub->ObjectPool() : nullptr;
  }

  // A live object made from an inline template; fails the test when it does not parse.
  tb::SceneObject* Spawn(const std::string& json, tb::SceneObject* parent = nullptr) {
    std::string error;
    auto proto = engine->resources().Parse(json, "inline.json", error);
    EXPECT_TRUE(proto) << error;
    if (!proto) return nullptr;
    tb::SceneObject* o = engine->Instantiate(*proto, parent);
    prototypes_.push_back(std::move(proto));
    return o;
  }
  template <class T>
  T* SpawnComponent(const std::string& json) {
    tb::SceneObject* o = Spawn(json);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Steps frames of dt until `seconds` of scaled time have passed since the
  // call (or `done` holds); returns the time passed.
  double Advance(double seconds, double dt = kFrame64, const std::function<bool()>& done = {}) {
    const double start = tb::Time::unscaledTimeAsDouble();
    while (tb::Time::unscaledTimeAsDouble() - start < seconds - 1e-9) {
      engine->Step(dt);
      if (done && done()) break;
    }
    return tb::Time::unscaledTimeAsDouble() - start;
  }
  // Steps until `done` holds, at most `limit` seconds; the time it took, or -1.
  double TimeUntil(const std::function<bool()>& done, double dt = kFrame64, double limit = 10.0) {
    const double start = tb::Time::unscaledTimeAsDouble();
    while (!done()) {
      if (tb::Time::unscaledTimeAsDouble() - start > limit) return -1.0;
      engine->Step(dt);
    }
    return tb::Time::unscaledTimeAsDouble() - start;
  }

  int Idle(Kind kind) const { return pool->IdleCount(kind); }

  Managers* hub = nullptr;
  ObjectPoolManager* pool = nullptr;

 private:
  std::vector<std::unique_ptr<tb::SceneObject>> prototypes_;
};

}  // namespace effectstest
