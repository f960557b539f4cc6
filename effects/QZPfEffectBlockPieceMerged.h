// The pooled burst for two pieces merging (the merge spot). Returns itself
// when asked to and its system does not loop, through ReturnEffectBlockPieceMerged.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectBlockPieceMerged final : public QZPfEffectBurst {
 public:
  QZPfEffectBlockPieceMerged() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectBlockPieceMerged(this); }
};
