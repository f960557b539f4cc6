// The pooled burst for a character's level upgrade (the main menu's handler). Returns itself
// unless its system loops, through ReturnEffectCharacterLevelUpgraded.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectCharacterLevelUpgraded final : public QZPfEffectBurst {
 public:
  QZPfEffectCharacterLevelUpgraded() : QZPfEffectBurst(ReturnRule::UnlessLooping) {}
  void StartEffect() { QZPfEffectBurst::StartEffect(true); }
  using QZPfEffectBurst::StartEffect;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectCharacterLevelUpgraded(this); }
};
