/*
 * Keeps a button's state and its pictures in step: each setter stores its value and updates the
 * matching image or label. Start applies the stored marks and colours once, so values set before
 * it are shown as well. Clicks arrive through a handler registered by name in Describe and leave
 * through OnButtonClicked.
 */
#include "ui/QZPfUIImageButton.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIImageButton);

void QZPfUIImageButton::Describe(tb::Fields<QZPfUIImageButton>& f) {
  using B = QZPfUIImageButton;
  f.Add("_button", &B::_button)
      .Add("_imgIcon", &B::_imgIcon)
      .Add("_imgInside", &B::_imgInside)
      .Add("_imgInsideShadow", &B::_imgInsideShadow)
      .Add("_imgSelected", &B::_imgSelected)
      .Add("_imgChecked", &B::_imgChecked)
      .Add("_textButtonText", &B::_textButtonText)
      .Add("_shiningEffect", &B::_shiningEffect)
      .Add("CustomData1", &B::CustomData1);
  tb::UIActions::Register<B>("_OnButtonClicked", &B::_OnButtonClicked);
}

void QZPfUIImageButton::Awake() {
  // Takes over the label's initial text, so ButtonText can return it before set_ButtonText is
  // called; this needs every listed part, though not the shining effect.
  if (_button && _imgIcon && _imgInside && _imgInsideShadow && _imgSelected && _imgChecked && _textButtonText)
    _buttonText = _textButtonText->text();
}

void QZPfUIImageButton::Start() {
  set_IsSelected(_isSelected);
  set_IsChecked(_isChecked);
  _UpdateUIInsideColor();
}

void QZPfUIImageButton::_OnButtonClicked() {
  uisupport::PlayClick();
  OnButtonClicked(this);
}

void QZPfUIImageButton::SetIconSprite(std::shared_ptr<tb::Sprite> sprite) {
  if (_imgIcon) _imgIcon->set_sprite(std::move(sprite));
}

// Without a button this reports disabled.
bool QZPfUIImageButton::GetButtonEnabled() const { return _button && _button->interactable(); }

void QZPfUIImageButton::SetButtonEnabled(bool bEnable) {
  tb::Button* button = _button.Get();
  if (!button) return;
  // Both flags must change together: GetButtonEnabled reads interactable, while the colours follow
  // enabled. They are set before the colour update, which reads the button back.
  button->set_interactable(bEnable);
  button->set_enabled(bEnable);
  _UpdateUIInsideColor();
  if (QZPfUIButtonShiningEffect* shine = _shiningEffect.Get()) {
    if (bEnable) {
      shine->StartEffect();
    } else {
      shine->StopEffect();
      shine->Reset();
    }
  }
}

void QZPfUIImageButton::_UpdateUIInsideColor() {
  tb::Image* inside = _imgInside.Get();
  if (!inside) return;
  const bool enabled = _button && _button->enabled();
  inside->set_color(enabled ? _buttonEnableColor : _buttonDisableColor);
  // A disabled button paints its shadow in the same colour as its inside.
  if (_imgInsideShadow) _imgInsideShadow->set_color(enabled ? _buttonEnableShadowColor : _buttonDisableColor);
}

void QZPfUIImageButton::set_IsSelected(bool v) {
  _isSelected = v;
  uisupport::SetActive(_imgSelected.Get(), v);
}

void QZPfUIImageButton::set_IsChecked(bool v) {
  _isChecked = v;
  uisupport::SetActive(_imgChecked.Get(), v);
}

void QZPfUIImageButton::set_ButtonEnableColor(const tb::Color& c) {
  // On a disabled button the new colour is only stored and appears once the button is enabled.
  _buttonEnableColor = c;
  _UpdateUIInsideColor();
}

void QZPfUIImageButton::set_ButtonEnableShadowColor(const tb::Color& c) {
  _buttonEnableShadowColor = c;
  _UpdateUIInsideColor();
}

void QZPfUIImageButton::set_ButtonText(const std::string& text) {
  _buttonText = text;
  uisupport::SetText(_textButtonText.Get(), text);
}
