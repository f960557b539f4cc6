/*
 * Plays a particle system and hands the effect back to the pool from a timed routine, or at once
 * when there is no system to play.
 */
#include "effects/PfEffectBase.h"

#include "effects/EffectSupport.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(PfEffectBase);

void PfEffectBase::Awake() {
  tb::ParticleSystem* p = _particle.Get();
  if (!p) return;
  _effectDuration = p->duration;
  _MyAwake();
}

void PfEffectBase::StartEffect() {
  // An earlier start's timer would otherwise return the effect in the middle of the new play.
  _pendingReturn.Stop();
  tb::ParticleSystem* p = _particle.Get();
  if (!p) {
    _Return();
    return;
  }
  p->Play();
  _pendingReturn = StartRoutine(_CoroutineDelayDestroy(_effectDuration + 0.1f));
}

void PfEffectBase::StopEffect() {
  if (tb::ParticleSystem* p = _particle.Get()) p->Stop();
}

void PfEffectBase::_ObjectPoolInitialize() {
  // Cancelled so that an old timer cannot return an effect that was just popped.
  _pendingReturn.Stop();
  StopEffect();
}

tb::Routine PfEffectBase::_CoroutineDelayDestroy(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  _Return();
}

void PfEffectBase::_Return() {
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnEffectBase(this);
}
