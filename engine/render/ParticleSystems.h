// The engine system that advances every enabled particle system once a
// frame, in the present phase. Systems add themselves when enabled.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace tb {

class ParticleSystems : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Particles;
  void Add(ParticleSystem* system) {
    const Handle<ParticleSystem> h(system);
    for (const auto& s : systems_)
      if (s == h) return;
    systems_.push_back(h);
  }
  void Present() override;

 private:
  std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace tb
