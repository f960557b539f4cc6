// A pooled double-income indicator: a needle turned by its rotation animator
// and a label of the remaining whole seconds. Its owner starts, stops and
// places it. Nothing pops it yet.
#pragma once

#include "effects/ObstacleRotationByOffset.h"
#include "effects/QZPfUIEffectIndicatorBase.h"

class QZPfUIEffectDoubleIncome : public QZPfUIEffectIndicatorBase {
 public:
  // Starts the needle unless it turns.
  void StartEffect();
  bool IsEffectPlaying() const;
  void StopEffect();

  static void Describe(tb::Fields<QZPfUIEffectDoubleIncome>& f) {
    f.Inherit<QZPfUIEffectIndicatorBase>().Add("_rotatorNeedle", &QZPfUIEffectDoubleIncome::_rotatorNeedle);
  }

 private:
  tb::Handle<ObstacleRotationByOffset> _rotatorNeedle;
};
