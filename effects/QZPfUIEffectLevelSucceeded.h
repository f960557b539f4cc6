// A pooled interface particle burst for a cleared level, kept for the result
// screens: shown, it plays once and returns itself to its pool its particle
// duration + 2.5 s (scaled) later.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectLevelSucceeded : public tb::Component, public IObjectPool {
 public:
  // Plays from the start; a new show replaces a pending return.
  void ShowEffect();
  void StopEffect();

  void ObjectPopuped() override;
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  // The system's duration replaces the default.
  void Awake() override;

  float duration() const { return _duration; }

  static void Describe(tb::Fields<QZPfUIEffectLevelSucceeded>& f) {
    f.Add("_particle", &QZPfUIEffectLevelSucceeded::_particle).Add("_duration", &QZPfUIEffectLevelSucceeded::_duration);
  }

 private:
  tb::Routine _DelayDestroy(float delay);

  tb::Handle<tb::ParticleSystem> _particle;
  float _duration = 4.0f;
  tb::RoutineHandle _pendingReturn;
};
