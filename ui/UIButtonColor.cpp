/*
 * Stores a swatch's colour, selected flag and fill share, and passes the first two on to its
 * images where those are set.
 */
#include "ui/UIButtonColor.h"

#include <algorithm>

#include "ui/UISupport.h"

REGISTER_COMPONENT(UIButtonColor);

void UIButtonColor::Describe(tb::Fields<UIButtonColor>& f) {
  f.Add("_imgColor", &UIButtonColor::_imgColor).Add("_imgSelected", &UIButtonColor::_imgSelected);
  tb::UIActions::Register<UIButtonColor>("_OnButtonColor", &UIButtonColor::_OnButtonColor);
}

void UIButtonColor::set_ButtonColor(const tb::Color& c) {
  _color = c;
  if (_imgColor) _imgColor->set_color(c);
}

void UIButtonColor::set_IsSelected(bool v) {
  _isSelected = v;
  uisupport::SetActive(_imgSelected.Get(), v);
}

// Clamped on the way in: 1.4 is stored as 1 and -0.2 as 0.
void UIButtonColor::set_ColorFill(float v) { _colorFill = std::clamp(v, 0.0f, 1.0f); }
