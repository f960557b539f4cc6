/*
 * Holds a target in _value and lets the fill catch up: SetValue either writes the fill at once or
 * raises _flag, and Update then eases until it lands. GetValue therefore gives the target, not the
 * fill on screen.
 */
#include "ui/QZPfUIProgressBarEx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIProgressBarEx);

void QZPfUIProgressBarEx::SetValue(float val, bool progressively) {
  _value = std::clamp(val, 0.0f, 1.0f);
  if (progressively)
    _flag = true;
  else if (_imageFill)
    _imageFill->set_fillAmount(_value);
}

void QZPfUIProgressBarEx::Update() {
  tb::Image* fill = _imageFill.Get();
  if (!_flag || !fill) return;
  // At 60 frames a second k is about 0.18.
  const float k = std::clamp(1.0f - std::pow(2.7182817f, -12.0f * tb::Time::deltaTime()), 0.0f, 1.0f);
  fill->set_fillAmount(fill->fillAmount() + k * (_value - fill->fillAmount()));
  // Easing alone would approach the target without quite reaching it, so the last 0.01 is jumped
  // and _flag ends the work.
  if (std::fabs(fill->fillAmount() - _value) <= 0.01f) {
    fill->set_fillAmount(_value);
    _flag = false;
  }
}

void QZPfUIProgressBarEx::SetCustomText(const std::string& str) {
  _customText = str;
  uisupport::SetText(_textCustom.Get(), str);
}

void QZPfUIProgressBarEx::set_ShowCustomText(bool show) {
  _showCustomText = show;
  uisupport::SetActive(_textCustom.Get(), show);
}

void QZPfUIProgressBarEx::SetPositionInWorld(const tb::Vec3& posInWorld) {
  tb::RectTransform* pivot = _pivot.Get();
  if (!pivot) return;
  const tb::Vec3 p = MyHelper::WorldToCanvasPoint(posInWorld, pivot);
  pivot->set_anchoredPosition(tb::Vec2(p.x, p.y));
}
