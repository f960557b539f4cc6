// The pooled burst for the racing car's laps and finish line. Returns itself
// when asked to and its system does not loop, through ReturnEffectShootCar.
#pragma once

#include "effects/QZPfEffectBurst.h"
#include "managers/ObjectPoolManager.h"

class QZPfEffectShootCar final : public QZPfEffectBurst {
 public:
  QZPfEffectShootCar() : QZPfEffectBurst(ReturnRule::AutoDestroyUnlessLooping) {}
  using QZPfEffectBurst::IsPlaying;

 protected:
  void _ReturnToPool(ObjectPoolManager& pool) override { pool.ReturnEffectShootCar(this); }
};
