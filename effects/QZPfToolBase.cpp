/*
 * Switches a tool's object and its particle effect separately; each call checks the current state
 * first, so repeating it changes nothing.
 */
#include "effects/QZPfToolBase.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZPfToolBase);

void QZPfToolBase::ShowTool(bool bShow) {
  if (object()->activeSelf() != bShow) object()->SetActive(bShow);
}

void QZPfToolBase::StartToolEffect() {
  tb::ParticleSystem* p = _particle.Get();
  if (p && !p->isPlaying()) p->Play();
}

void QZPfToolBase::StopToolEffect() {
  tb::ParticleSystem* p = _particle.Get();
  if (p && p->isPlaying()) p->Stop(true, tb::ParticleSystemStopBehavior::StopEmittingAndClear);
}
