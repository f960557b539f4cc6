// One entry of the shop windows: the item it sells, its price and what the
// price buys; a click plays the entry's effects and raises its action to the
// owning window. An entry without an item stays inert.
#pragma once

#include <string>
#include <vector>

#include "effects/QZFXBase.h"
#include "engine/core/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUIWindowShopButtonBase.h"

class QZPfUIWindowShopButton : public QZPfUIWindowShopButtonBase {
 public:
  void SetPrice(const std::string& text);
  void SetValueOfPrice(const std::string& text);
  // Sets the button's interactable state only when it differs.
  void SetEnabled(bool bEnable);
  bool IsEnabled() const;

  tb::Callback<QZPfUIWindowShopButton*> OnShopButtonClicked;

  void Awake() override;
  void Start() override { _MyStart(); }

  tb::Button* button() const { return _button.Get(); }
  const tb::RichText* PriceLabel() const { return _textPrice.Get(); }
  const tb::RichText* ValueLabel() const { return _textValueOfPrice.Get(); }

  static void Describe(tb::Fields<QZPfUIWindowShopButton>& f) {
    f.Inherit<QZPfUIWindowShopButtonBase>()
        .Add("_textPrice", &QZPfUIWindowShopButton::_textPrice)
        .Add("_textValueOfPrice", &QZPfUIWindowShopButton::_textValueOfPrice);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  void _CollectFxes();

 private:
  void _OnButtonClick();

  tb::Handle<tb::RichText> _textPrice;
  tb::Handle<tb::RichText> _textValueOfPrice;
  tb::Handle<tb::Button> _button;
  std::vector<tb::Handle<QZFXBase>> _fxes;
};
