// The pooled burst for a confetti blast (no caller yet). Returns itself
// when asked to, even from a looping system, through ReturnEffectSuccessConfettiBlast.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectSuccessConfettiBlast final : public QZPfEffectBurst {
 public:
  QZPfEffectSuccessConfettiBlast() : QZPfEffectBurst(ReturnRule::AutoDestroy) {}

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectSuccessConfettiBlast(this); }
};
