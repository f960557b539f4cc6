// The pooled burst for a cloud explosion (no caller yet). Returns itself
// when asked to and its system does not loop, through ReturnEffectCloudExplosion.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectCloudExplosion final : public QZPfEffectBurst {
 public:
  QZPfEffectCloudExplosion() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectCloudExplosion(this); }
};
