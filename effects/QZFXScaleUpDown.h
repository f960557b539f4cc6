// A button's scale pulse: from its scale at creation (or a given start) up to
// an absolute peak scale and back, 2 x the phase length. The HUD, shop and
// map buttons start it when pressed; a new start restarts it.
#pragma once

#include "effects/QZFXBase.h"

class QZFXScaleUpDown : public QZFXBase {
 public:
  float StartFX() override;
  void StopFX() override;
  void ResetToOriginal() override;

  static void Describe(tb::Fields<QZFXScaleUpDown>& f) {
    f.Inherit<QZFXBase>()
        .Add("_scaleUp", &QZFXScaleUpDown::_scaleUp)
        .Add("_useCurrentScaleAsStart", &QZFXScaleUpDown::_useCurrentScaleAsStart)
        .Add("_scaleDown", &QZFXScaleUpDown::_scaleDown);
  }

 protected:
  void _MyAwake() override;
  void _MyOnDestroy() override;

 private:
  tb::Vec3 _scaleUp{1.15f};
  bool _useCurrentScaleAsStart = true;
  tb::Vec3 _scaleDown{1.0f};
  tb::Vec3 _scaleFrom{1.0f};
  tb::Vec3 _scaleTo{1.15f};
  tb::Vec3 _originalScale{1.0f};
};
