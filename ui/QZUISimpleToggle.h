// An on/off switch: a knob at the right (on) or left (off) end of a track
// coloured by the state. A click on the button of its own object flips the
// state and raises OnToggleClick; writing ToggleOn only redraws.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class QZUISimpleToggle : public tb::Component {
 public:
  bool ToggleOn() const { return _toggleOn; }
  void set_ToggleOn(bool value);

  tb::Callback<> OnToggleClick;

  void Awake() override;
  void Start() override { _UpdateUIToggle(); }
  void OnEnable() override;

  tb::Button* ToggleButton() const { return _toggleButton.Get(); }

  static void Describe(tb::Fields<QZUISimpleToggle>& f) {
    using T = QZUISimpleToggle;
    f.Add("_imageBackground", &T::_imageBackground)
        .Add("_imageHandle", &T::_imageHandle)
        .Add("_handleColor", &T::_handleColor)
        .Add("_backgroundOn", &T::_backgroundOn)
        .Add("_backgroundOff", &T::_backgroundOff)
        .Add("_toggleOn", &T::_toggleOn);
  }

 private:
  void _OnToggleClick();
  void _UpdateUIToggle();

  tb::Handle<tb::Image> _imageBackground;
  tb::Handle<tb::Image> _imageHandle;
  tb::Color _handleColor{1.0f, 1.0f, 1.0f, 1.0f};
  tb::Color _backgroundOn{0.0f, 1.0f, 0.0f, 1.0f};
  tb::Color _backgroundOff{0.75f, 0.75f, 0.75f, 1.0f};
  tb::Handle<tb::Button> _toggleButton;
  bool _toggleOn = true;
  tb::Vec2 _backgroundSize{0.0f};
  tb::Vec3 _originalHandlePosition{0.0f};
};
