// Shows one image while its button is interactable and another while it is
// not. Placed on button templates; SetEnable switches both at once.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class UtilSpriteButton : public tb::Component {
 public:
  tb::Handle<tb::Image> _imgEnabled;   // set on the template
  tb::Handle<tb::Image> _imgDisabled;  // set on the template
  tb::Handle<tb::Button> _button;      // the button on this object, found at creation

  // Ignored when set-up found no images or no button.
  void SetEnable(bool bEnable);

  // Stops at the first missing image; the button is then never looked up.
  void Awake() override;
  void Start() override { _UpdateUIEnableStatus(); }
  void _UpdateUIEnableStatus();

  static void Describe(tb::Fields<UtilSpriteButton>& f) {
    f.Add("_imgEnabled", &UtilSpriteButton::_imgEnabled)
        .Required()
        .Add("_imgDisabled", &UtilSpriteButton::_imgDisabled)
        .Required();
  }
};
