// The engine system that steps every enabled animator once a frame, after
// Update and before LateUpdate. Animators add themselves when enabled.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace tb {

class Animators : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Animators;
  void Add(Animator* animator);
  void Tweens() override;

 private:
  std::vector<Handle<Animator>> animators_;
};

}  // namespace tb
