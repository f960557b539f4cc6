// A pooled particle effect for tests: records its kind, where and how it was
// started, and in which frame. Each test executable registers it once
// (REGISTER_COMPONENT(FakeEffect) in its own source) so templates can name it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "managers/IEffectBurst.h"
#include "managers/IObjectPool.h"

namespace testsupport {

class FakeEffect : public tb::Component, public IObjectPool, public IEffectBurst {
 public:
  struct Started {
    int kind;
    tb::Vec3 position;
    bool autoDestroy;
    std::uint64_t frame;
  };
  static std::vector<Started>& Starts() {
    static std::vector<Started> starts;
    return starts;
  }
  static int Count(int kind) {
    return static_cast<int>(
        std::count_if(Starts().begin(), Starts().end(), [kind](const Started& s) { return s.kind == kind; }));
  }
  void StartEffect(bool autoDestroy) override {
    Starts().push_back({kind, transform()->position(), autoDestroy, tb::Time::frameCount()});
  }
  int kind = 0;
  static void Describe(tb::Fields<FakeEffect>& f) { f.Add("kind", &FakeEffect::kind); }
};

}  // namespace testsupport
