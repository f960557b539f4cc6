/*
 * Routes the image button's click to OnMakeComplete, while Enablebutton switches the button from
 * outside.
 */
#include "ui/QZPfUIMakeComplete.h"

REGISTER_COMPONENT(QZPfUIMakeComplete);

void QZPfUIMakeComplete::Awake() {
  if (QZPfUIImageButton* b = _button.Get())
    b->OnButtonClicked = tb::Callback<QZPfUIImageButton*>(this, [this](QZPfUIImageButton* c) { _OnButtonClicked(c); });
}

void QZPfUIMakeComplete::Enablebutton(bool bEnable) {
  if (QZPfUIImageButton* b = _button.Get()) b->SetButtonEnabled(bEnable);
}

void QZPfUIMakeComplete::_OnButtonClicked(QZPfUIImageButton* button) {
  if (!OnMakeComplete) return;
  // Disabled before the callback, so a listener that enables the button again has the last word.
  if (button) button->SetButtonEnabled(false);
  OnMakeComplete();
}
