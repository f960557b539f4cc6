/*
 * Carries a pooled burst from its start to its return. StartEffect plays the particle system and
 * weighs the rule against the caller's wish and the loop flag; a due return goes through a delayed
 * routine that ends in the subclass's _ReturnToPool. The handle _pendingReturn links the steps: a
 * restart or a pool reset stops it, so an old timer cannot send back a burst that is in use again.
 */
#include "effects/QZPfEffectBurst.h"

#include "effects/EffectSupport.h"
#include "effects/QZPfEffectBlockPartAdded.h"
#include "effects/QZPfEffectBlockPartCreated.h"
#include "effects/QZPfEffectBlockPieceMerged.h"
#include "effects/QZPfEffectBulletDestroy.h"
#include "effects/QZPfEffectBulletFired.h"
#include "effects/QZPfEffectCharacterLevelUpgraded.h"
#include "effects/QZPfEffectCloudExplosion.h"
#include "effects/QZPfEffectCloudExplosionOnce.h"
#include "effects/QZPfEffectLevelFailed1.h"
#include "effects/QZPfEffectLevelSucceeded1.h"
#include "effects/QZPfEffectShootCar.h"
#include "effects/QZPfEffectSuccessConfettiBlast.h"
#include "effects/QZPfEffectSuccessConfettiDirectional.h"
#include "engine/core/Transform.h"
#include "managers/ObjectPoolManager.h"

void QZPfEffectBurst::Awake() {
  if (tb::ParticleSystem* p = _particle.Get()) p->playOnAwake = false;
}

void QZPfEffectBurst::StartEffect(bool autoDestroy) {
  // Stopped whatever the rule decides below: a second start without autoDestroy must not be cut
  // short by the first one's timer.
  _pendingReturn.Stop();
  tb::ParticleSystem* p = _particle.Get();
  if (p) p->Play();
  // A missing system counts as not looping, so UnlessLooping is then due.
  const bool looping = p && p->loop;
  bool due = false;
  switch (_rule) {
    case ReturnRule::AutoDestroyUnlessLooping:
      due = autoDestroy && !looping;
      break;
    case ReturnRule::AutoDestroy:
      due = autoDestroy;
      break;
    case ReturnRule::UnlessLooping:
      due = !looping;
      break;
    case ReturnRule::Always:
      due = true;
      break;
  }
  if (!due) return;
  // Nothing plays without a system, so nothing is to be waited for.
  if (!p) {
    _Return();
    return;
  }
  // A cycle of 1 s returns after 1.2 s.
  _pendingReturn = StartRoutine(_CoroutineDelayDestroy(p->duration + 0.2f));
}

// A pending return keeps running, so a burst stopped early still goes back at its set time.
void QZPfEffectBurst::StopEffect(bool bClearImmediately) {
  tb::ParticleSystem* p = _particle.Get();
  if (!p) return;
  p->Stop(true, bClearImmediately ? tb::ParticleSystemStopBehavior::StopEmittingAndClear
                                  : tb::ParticleSystemStopBehavior::StopEmitting);
}

bool QZPfEffectBurst::IsPlaying() const {
  const tb::ParticleSystem* p = _particle.Get();
  return p && p->isPlaying();
}

void QZPfEffectBurst::_InitializeObjectPool() {
  // Goes first so that no timer from the last use outlives the reset.
  _pendingReturn.Stop();
  StopEffect(true);
  tb::Transform* t = transform();
  t->set_position(tb::Vec3(0.0f));
  t->set_rotation(tb::Quat(1, 0, 0, 0));
  // Local, unlike the world position and rotation above, so a scaled parent still affects the
  // burst's size.
  t->set_localScale(tb::Vec3(1.0f));
}

tb::Routine QZPfEffectBurst::_CoroutineDelayDestroy(float delay) {
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  _Return();
}

void QZPfEffectBurst::_Return() {
  // Without a pool manager the burst stays where it is.
  if (ObjectPoolManager* pool = effects::Pool()) _ReturnToPool(*pool);
}

// The thirteen members, for templates.
REGISTER_COMPONENT(QZPfEffectBlockPartAdded);
REGISTER_COMPONENT(QZPfEffectBlockPartCreated);
REGISTER_COMPONENT(QZPfEffectBlockPieceMerged);
REGISTER_COMPONENT(QZPfEffectBulletDestroy);
REGISTER_COMPONENT(QZPfEffectBulletFired);
REGISTER_COMPONENT(QZPfEffectCharacterLevelUpgraded);
REGISTER_COMPONENT(QZPfEffectCloudExplosion);
REGISTER_COMPONENT(QZPfEffectCloudExplosionOnce);
REGISTER_COMPONENT(QZPfEffectLevelFailed1);
REGISTER_COMPONENT(QZPfEffectLevelSucceeded1);
REGISTER_COMPONENT(QZPfEffectShootCar);
REGISTER_COMPONENT(QZPfEffectSuccessConfettiBlast);
REGISTER_COMPONENT(QZPfEffectSuccessConfettiDirectional);
