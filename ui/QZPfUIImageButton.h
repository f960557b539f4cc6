// A button with an icon, an inside colour and its shadow, selected and
// checked marks, a text and an optional light sweep that runs while the
// button is enabled. A click plays the click sound and raises OnButtonClicked
// with the button itself; the roulette screen and template widgets use it.
#pragma once

#include <string>

#include "effects/QZPfUIButtonShiningEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

class QZPfUIImageButton : public tb::Component {
 public:
  tb::Callback<QZPfUIImageButton*> OnButtonClicked;
  int CustomData1 = -1;

  void Awake() override;
  void Start() override;

  void _OnButtonClicked();
  void SetIconSprite(std::shared_ptr<tb::Sprite> sprite);
  bool GetButtonEnabled() const;
  void SetButtonEnabled(bool bEnable);

  bool IsSelected() const { return _isSelected; }
  void set_IsSelected(bool v);
  bool IsChecked() const { return _isChecked; }
  void set_IsChecked(bool v);
  void set_ButtonEnableColor(const tb::Color& c);
  void set_ButtonEnableShadowColor(const tb::Color& c);
  const std::string& ButtonText() const { return _buttonText; }
  void set_ButtonText(const std::string& text);
  tb::Image* inside() const { return _imgInside.Get(); }
  tb::Image* insideShadow() const { return _imgInsideShadow.Get(); }

  static void Describe(tb::Fields<QZPfUIImageButton>& f);

 private:
  void _UpdateUIInsideColor();

  tb::Handle<tb::Button> _button;
  tb::Handle<tb::Image> _imgIcon;
  tb::Handle<tb::Image> _imgInside;
  tb::Handle<tb::Image> _imgInsideShadow;
  tb::Handle<tb::Image> _imgSelected;
  tb::Handle<tb::Image> _imgChecked;
  tb::Handle<tb::RichText> _textButtonText;
  tb::Handle<QZPfUIButtonShiningEffect> _shiningEffect;
  bool _isSelected = false;
  bool _isChecked = false;
  tb::Color _buttonEnableColor = tb::Color::white;
  tb::Color _buttonEnableShadowColor = tb::Color::white;
  tb::Color _buttonDisableColor = tb::Color::gray;
  std::string _buttonText;
};
