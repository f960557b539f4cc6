// The pooled burst for a failed level (the level root's finish routine). Returns itself
// always, even from a looping system, through ReturnEffectLevelFailed.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectLevelFailed1 final : public QZPfEffectBurst {
 public:
  QZPfEffectLevelFailed1() : QZPfEffectBurst(ReturnRule::Always) {}
  void StartEffect() { QZPfEffectBurst::StartEffect(true); }
  using QZPfEffectBurst::StartEffect;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectLevelFailed(this); }
};
