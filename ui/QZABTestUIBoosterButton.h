// With the improved-interface switch on, moves the root of the booster
// buttons to this component's position when it starts.
#pragma once

#include "engine/ui/RectTransform.h"

class QZABTestUIBoosterButton : public tb::Component {
 public:
  void Start() override;

  static void Describe(tb::Fields<QZABTestUIBoosterButton>& f) {
    f.Add("_rootBoosterButtons", &QZABTestUIBoosterButton::_rootBoosterButtons);
  }

 private:
  tb::Handle<tb::RectTransform> _rootBoosterButtons;
};
