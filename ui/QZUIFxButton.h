// A wrapper around a simple button that adds a scale effect and a
// visibility pivot: the claim and reward popups' buttons and, with a badge,
// the HUD's showroom and shop buttons. A click on the wrapped button starts
// the scale effect and, with a pivot, raises OnButtonClick.
#pragma once

#include "effects/QZFXScaleUpDown.h"
#include "foundation/GameComponentBase.h"
#include "ui/QZPfUISimpleButton.h"

class QZUIFxButton : public GameComponentBase {
 public:
  tb::Callback<> OnButtonClick;

  void Awake() override;
  void Start() override { _MyStart(); }

  void ShowButton(bool bShow);
  // Whether the pivot is shown; false without a pivot.
  bool IsPivotVisible() const;
  void ShowButtonFX();
  void SetEnabled(bool bEnable);

  QZPfUISimpleButton* button() const { return _button.Get(); }
  tb::RectTransform* pivot() const { return _pivot.Get(); }

  static void Describe(tb::Fields<QZUIFxButton>& f) {
    f.Add("_pivot", &QZUIFxButton::_pivot).Add("_button", &QZUIFxButton::_button);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}

 private:
  void _OnButtonClick();

  tb::Handle<tb::RectTransform> _pivot;
  tb::Handle<QZPfUISimpleButton> _button;
  tb::Handle<QZFXScaleUpDown> _fx;
};
