// A colour swatch button with a selected mark; a click raises
// OnButtonClicked with the swatch itself (no sound).
#pragma once

#include "engine/ui/Image.h"

class UIButtonColor : public tb::Component {
 public:
  tb::Callback<UIButtonColor*> OnButtonClicked;

  void _OnButtonColor() { OnButtonClicked(this); }
  const tb::Color& ButtonColor() const { return _color; }
  void set_ButtonColor(const tb::Color& c);
  bool IsSelected() const { return _isSelected; }
  void set_IsSelected(bool v);
  // A stored share; nothing is drawn from it.
  float ColorFill() const { return _colorFill; }
  void set_ColorFill(float v);

  static void Describe(tb::Fields<UIButtonColor>& f);

 private:
  tb::Handle<tb::Image> _imgColor;
  tb::Handle<tb::Image> _imgSelected;
  tb::Color _color = tb::Color::white;
  bool _isSelected = false;
  float _colorFill = 0.0f;
};
