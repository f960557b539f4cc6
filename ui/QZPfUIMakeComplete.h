// A button that, once its owner listens, disables itself and reports the
// make-complete request.
#pragma once

#include "engine/core/Callback.h"
#include "foundation/GameComponentBase.h"
#include "ui/QZPfUIImageButton.h"

class QZPfUIMakeComplete : public GameComponentBase {
 public:
  tb::Callback<> OnMakeComplete;

  void Awake() override;
  void Enablebutton(bool bEnable);
  void _OnButtonClicked() {}
  QZPfUIImageButton* button() const { return _button.Get(); }

  static void Describe(tb::Fields<QZPfUIMakeComplete>& f) { f.Add("_button", &QZPfUIMakeComplete::_button); }

 private:
  void _OnButtonClicked(QZPfUIImageButton* button);

  tb::Handle<QZPfUIImageButton> _button;
};
