// The pooled burst for a bullet destroyed (no caller yet). Returns itself
// when asked to and its system does not loop, through ReturnEffectBulletDestroy.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectBulletDestroy final : public QZPfEffectBurst {
 public:
  QZPfEffectBulletDestroy() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectBulletDestroy(this); }
};
