// Gives its object a fixed world scale once, at the end of its first frame
// (a path drawn at the same size whatever its parents' scale).
#pragma once

#include "engine/core/Component.h"

class QZPathCreatorScaler : public tb::Component {
 public:
  void Awake() override;
  void Start() override;

  static void Describe(tb::Fields<QZPathCreatorScaler>& f) {
    f.Add("_originalScaleInWorld", &QZPathCreatorScaler::_originalScaleInWorld);
  }

 private:
  // Axes whose world scale is zero keep their local scale.
  tb::Routine _CoroutineApplyScale();

  float _originalScaleInWorld = 1.0f;
};
