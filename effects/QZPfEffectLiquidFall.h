// A recolourable liquid stream on templates: its owner recolours, starts and
// stops the particle system; a fresh copy stays still until started.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

class QZPfEffectLiquidFall : public tb::Component {
 public:
  // The stream's start colour becomes this one constant colour.
  void SetLiquidColor(const tb::Color& col);
  void StartEffect();
  // With bImediatly the emitted particles go too.
  void StopEffect(bool bImediatly);

  void Awake() override;

  static void Describe(tb::Fields<QZPfEffectLiquidFall>& f) { f.Add("_particle", &QZPfEffectLiquidFall::_particle); }

 private:
  tb::Handle<tb::ParticleSystem> _particle;
};
