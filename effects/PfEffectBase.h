// A generic pooled particle effect with hooks for subclasses: it reads its
// cycle duration once when created and, when started, plays and returns
// itself through ReturnEffectBase that duration + 0.1 s (scaled) later.
// Nothing pops it; a template may carry it.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "managers/IObjectPool.h"

class PfEffectBase : public tb::Component, public IObjectPool {
 public:
  void ObjectPopuped() override { _ObjectPoolInitialize(); }
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  // Without a particle system nothing plays and the return happens at once.
  // A new start replaces a pending return.
  void StartEffect();
  void StopEffect();
  void _Initialize() { _ObjectPoolInitialize(); }

  void Awake() override;
  void Start() override { _MyStart(); }

  float effectDuration() const { return _effectDuration; }

  static void Describe(tb::Fields<PfEffectBase>& f) { f.Add("_particle", &PfEffectBase::_particle); }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  // Stops the system (no clearing, no pose reset).
  virtual void _ObjectPoolInitialize();
  tb::Routine _CoroutineDelayDestroy(float delay);

  tb::Handle<tb::ParticleSystem> _particle;
  float _effectDuration = 0.0f;

 private:
  void _Return();

  tb::RoutineHandle _pendingReturn;
};
