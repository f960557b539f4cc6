/*
 * Passes colour, play and stop requests to one particle system, each doing nothing when the handle
 * is empty.
 */
#include "effects/QZPfEffectLiquidFall.h"

REGISTER_COMPONENT(QZPfEffectLiquidFall);

void QZPfEffectLiquidFall::Awake() {
  // Clears the flag so that the stream waits for StartEffect instead of playing by itself.
  if (tb::ParticleSystem* p = _particle.Get()) p->playOnAwake = false;
}

void QZPfEffectLiquidFall::SetLiquidColor(const tb::Color& col) {
  if (tb::ParticleSystem* p = _particle.Get()) p->startColor = col;
}

void QZPfEffectLiquidFall::StartEffect() {
  if (tb::ParticleSystem* p = _particle.Get()) p->Play();
}

void QZPfEffectLiquidFall::StopEffect(bool bImediatly) {
  tb::ParticleSystem* p = _particle.Get();
  if (!p) return;
  // The plain stop ends emission only, so drops already in the air finish their fall.
  p->Stop(true, bImediatly ? tb::ParticleSystemStopBehavior::StopEmittingAndClear
                           : tb::ParticleSystemStopBehavior::StopEmitting);
}
