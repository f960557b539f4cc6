/*
 * Plays a particle burst and returns the effect to its pool after a timed wait. The wait's handle
 * is kept, so a new show or a hand-out cancels an earlier return.
 */
#include "effects/QZPfUIEffectLevelSucceeded.h"

#include "effects/EffectSupport.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectLevelSucceeded);

void QZPfUIEffectLevelSucceeded::Awake() {
  if (tb::ParticleSystem* p = _particle.Get()) _duration = p->duration;
}

void QZPfUIEffectLevelSucceeded::ShowEffect() {
  _pendingReturn.Stop();
  if (tb::ParticleSystem* p = _particle.Get()) {
    p->Stop();
    p->Play();
  }
  _pendingReturn = StartRoutine(_DelayDestroy(_duration));
}

void QZPfUIEffectLevelSucceeded::StopEffect() {
  if (tb::ParticleSystem* p = _particle.Get()) p->Stop();
}

void QZPfUIEffectLevelSucceeded::ObjectPopuped() {
  _pendingReturn.Stop();
  // Clearing also removes particles still alive from the last use, which would otherwise show up
  // in the next one.
  if (tb::ParticleSystem* p = _particle.Get()) p->Stop(true, tb::ParticleSystemStopBehavior::StopEmittingAndClear);
}

tb::Routine QZPfUIEffectLevelSucceeded::_DelayDestroy(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  // With a duration of 4 the return comes after 6.5 s.
  co_await tb::WaitSeconds(2.5);
  StopEffect();
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectLevelSucceeded(this);
}
