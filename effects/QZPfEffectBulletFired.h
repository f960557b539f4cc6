// The pooled burst for the gun's muzzle when it loads a bullet. Returns itself
// when asked to and its system does not loop, through ReturnEffectBulletFired.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectBulletFired final : public QZPfEffectBurst {
 public:
  QZPfEffectBulletFired() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectBulletFired(this); }
};
