/*
 * Sits between the wrapped button and the listeners: Awake takes the button's click callback, and
 * each click starts the scale effect before OnButtonClick is raised. The _MyAwake hook runs only
 * when both the button and the effect are found.
 */
#include "ui/QZUIFxButton.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZUIFxButton);

void QZUIFxButton::Awake() {
  QZPfUISimpleButton* button = _button.Get();
  if (!button) return;
  // Outside code listens to OnButtonClick; assigning the wrapped button's callback again would cut
  // this link.
  button->OnButtonClicked = tb::Callback<>(this, [this] { _OnButtonClick(); });
  _fx = tb::Handle<QZFXScaleUpDown>(GetComponent<QZFXScaleUpDown>());
  if (_fx) _MyAwake();
}

// The wrapped button has played the click sound already: one sound a click.
void QZUIFxButton::_OnButtonClick() {
  ShowButtonFX();
  if (_pivot) OnButtonClick();
}

void QZUIFxButton::ShowButton(bool bShow) { uisupport::SetActive(_pivot.Get(), bShow); }

bool QZUIFxButton::IsPivotVisible() const { return uisupport::ActiveSelf(_pivot.Get()); }

void QZUIFxButton::ShowButtonFX() {
  if (QZFXScaleUpDown* fx = _fx.Get()) fx->StartFX();
}

void QZUIFxButton::SetEnabled(bool bEnable) {
  if (QZPfUISimpleButton* button = _button.Get()) button->SetEnabled(bEnable);
}
