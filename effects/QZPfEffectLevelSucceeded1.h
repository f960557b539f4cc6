// The pooled burst for a cleared level (the level root's finish routine). Returns itself
// when asked to, even from a looping system, through ReturnEffectLevelSucceeded1.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectLevelSucceeded1 final : public QZPfEffectBurst {
 public:
  QZPfEffectLevelSucceeded1() : QZPfEffectBurst(ReturnRule::AutoDestroy) {}

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectLevelSucceeded1(this); }
};
