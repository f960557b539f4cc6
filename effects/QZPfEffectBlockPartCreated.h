// The pooled burst for a new draggable copy of the next part (the play field). Returns itself
// when asked to and its system does not loop, through ReturnEffectBlockPartCreated.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectBlockPartCreated final : public QZPfEffectBurst {
 public:
  QZPfEffectBlockPartCreated() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectBlockPartCreated(this); }
};
