/*
 * Restarts a particle system and hands the object to its pool after a timed wait. Both a new start
 * and ObjectPopuped cancel the pending return, so an old timer can't hand back an object that is
 * in use again.
 */
#include "effects/QZPfUIEffectSuccessEmoji.h"

#include "effects/EffectSupport.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectSuccessEmoji);

void QZPfUIEffectSuccessEmoji::StartEffect() {
  _pendingReturn.Stop();
  if (tb::ParticleSystem* p = _particle.Get()) {
    p->Stop(true, tb::ParticleSystemStopBehavior::StopEmittingAndClear);
    p->Play();
  }
  _pendingReturn = StartRoutine(_DelayDestroy(_duration));
}

void QZPfUIEffectSuccessEmoji::StopEffect() {
  if (tb::ParticleSystem* p = _particle.Get()) p->Stop();
}

void QZPfUIEffectSuccessEmoji::ObjectPopuped() {
  _pendingReturn.Stop();
  if (tb::ParticleSystem* p = _particle.Get()) p->Stop(true, tb::ParticleSystemStopBehavior::StopEmittingAndClear);
}

tb::Routine QZPfUIEffectSuccessEmoji::_DelayDestroy(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  // With the default duration the return comes 4 + 2.5 = 6.5 s after the start.
  co_await tb::WaitSeconds(2.5);
  StopEffect();
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectSuccessEmoji(this);
}
