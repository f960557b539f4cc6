// A toggle whose check mark shows while it is off and hides while it is on.
#pragma once

#include "engine/ui/Toggle.h"

class KXInvertedToggle : public tb::Toggle {
 public:
  void Awake() override;
  void Start() override { InvertGraphic(isOn()); }
  void InvertGraphic(bool value);

  static void Describe(tb::Fields<KXInvertedToggle>& f) { f.Inherit<tb::Toggle>(); }
};
