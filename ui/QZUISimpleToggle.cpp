/*
 * Draws the knob and track from a single state flag, whether a click or code changed it. Awake
 * finds the button and measures the parts, OnEnable subscribes to the clicks, and Start draws the
 * first state once the sizes are known.
 */
#include "ui/QZUISimpleToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(QZUISimpleToggle);

void QZUISimpleToggle::set_ToggleOn(bool value) {
  _toggleOn = value;
  _UpdateUIToggle();
}

void QZUISimpleToggle::Awake() {
  tb::Image* track = _imageBackground.Get();
  tb::Image* knob = _imageHandle.Get();
  if (!track || !knob) return;
  _toggleButton = tb::Handle<tb::Button>(object()->GetComponent<tb::Button>());
  if (!_toggleButton.Get()) return;
  knob->set_color(_handleColor);
  // Only y and z of this position are used later; x comes from the state.
  _originalHandlePosition = knob->transform()->localPosition();
  const float trackWidth = track->rectTransform() ? track->rectTransform()->rect().width : 0.0f;
  const float knobWidth = knob->rectTransform() ? knob->rectTransform()->rect().width : 0.0f;
  const float trackHeight = track->rectTransform() ? track->rectTransform()->rect().height : 0.0f;
  // The knob's travel is the track width less its own, so it stops at the track's ends: 100 and 30
  // leave 70, which puts x at 35 for on and -35 for off.
  _backgroundSize = tb::Vec2(trackWidth - knobWidth, trackHeight);
}

// Only this toggle's own handler comes and goes: other listeners of the button stay.
void QZUISimpleToggle::OnEnable() {
  if (tb::Button* b = _toggleButton.Get())
    b->onClick.Subscribe(whileEnabled(), b, tb::Callback<>(this, [this] { _OnToggleClick(); }));
}

void QZUISimpleToggle::_OnToggleClick() {
  // Flipped and drawn before the callback, so a listener reading ToggleOn gets the new state.
  _toggleOn = !_toggleOn;
  _UpdateUIToggle();
  OnToggleClick();
}

void QZUISimpleToggle::_UpdateUIToggle() {
  tb::Image* track = _imageBackground.Get();
  tb::Image* knob = _imageHandle.Get();
  if (!track || !knob) return;
  const float x = (_toggleOn ? 0.5f : -0.5f) * _backgroundSize.x;
  knob->transform()->set_localPosition(tb::Vec3(x, _originalHandlePosition.y, _originalHandlePosition.z));
  track->set_color(_toggleOn ? _backgroundOn : _backgroundOff);
}
