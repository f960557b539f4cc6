// The pooled burst for a single cloud explosion (no caller yet). Returns itself
// when asked to and its system does not loop, through ReturnEffectCloudExplosionOnce.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectCloudExplosionOnce final : public QZPfEffectBurst {
 public:
  QZPfEffectCloudExplosionOnce() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectCloudExplosionOnce(this); }
};
