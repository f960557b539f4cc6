// A pooled emoji burst on the interface, kept for the result screens: started,
// it plays once and returns itself to its pool its fixed duration + 2.5 s
// (scaled) later, whatever its particles last.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectSuccessEmoji : public tb::Component, public IObjectPool {
 public:
  // Plays from the start; a new start replaces a pending return.
  void StartEffect();
  void StopEffect();

  void ObjectPopuped() override;
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  static void Describe(tb::Fields<QZPfUIEffectSuccessEmoji>& f) {
    f.Add("_particle", &QZPfUIEffectSuccessEmoji::_particle).Add("_duration", &QZPfUIEffectSuccessEmoji::_duration);
  }

 private:
  tb::Routine _DelayDestroy(float delay);

  // The emoji renderer; a particle system stands in for it.
  tb::Handle<tb::ParticleSystem> _particle;
  float _duration = 4.0f;
  tb::RoutineHandle _pendingReturn;
};
