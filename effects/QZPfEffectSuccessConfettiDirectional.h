// The pooled burst for the confetti at the play field's success points. Returns itself
// when asked to, even from a looping system, through ReturnEffectSuccessConfettiDirectional.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectSuccessConfettiDirectional final : public QZPfEffectBurst {
 public:
  QZPfEffectSuccessConfettiDirectional() : QZPfEffectBurst(ReturnRule::AutoDestroy) {}

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectSuccessConfettiDirectional(this); }
};
