// The pooled burst for a part shown on the figure (the builder's step reveals, a dragged part landing). Returns itself
// when asked to and its system does not loop, through ReturnEffectBlockPartAdded.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectBlockPartAdded final : public QZPfEffectBurst {
 public:
  QZPfEffectBlockPartAdded() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectBlockPartAdded(this); }
};
