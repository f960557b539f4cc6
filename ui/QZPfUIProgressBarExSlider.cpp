/*
 * Moves a slider to a clamped target, at once or over several frames. SetValue raises _flag for
 * the slow way, and Update works while it is up and lowers it on arrival.
 */
#include "ui/QZPfUIProgressBarExSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIProgressBarExSlider);

void QZPfUIProgressBarExSlider::SetValue(float val, bool progressively) {
  _value = std::clamp(val, 0.0f, 1.0f);
  if (progressively)
    _flag = true;
  else if (_slider)
    _slider->set_value(_value);
}

void QZPfUIProgressBarExSlider::Update() {
  tb::Slider* s = _slider.Get();
  if (!_flag || !s) return;
  // A long frame of 0.5 s gives k about 0.998, so even then the step stays short of the target
  // instead of overshooting.
  const float k = std::clamp(1.0f - std::pow(2.7182817f, -12.0f * tb::Time::deltaTime()), 0.0f, 1.0f);
  s->set_value(s->value() + k * (_value - s->value()));
  if (std::fabs(s->value() - _value) <= 0.01f) {
    s->set_value(_value);
    _flag = false;
  }
}

void QZPfUIProgressBarExSlider::SetCustomText(const std::string& str) { uisupport::SetText(_textCustom.Get(), str); }

void QZPfUIProgressBarExSlider::set_ShowCustomText(bool show) {
  _showCustomText = show;
  uisupport::SetActive(_textCustom.Get(), show);
}

void QZPfUIProgressBarExSlider::ShowProgressBar(bool bShow) { uisupport::SetActive(object(), bShow); }
