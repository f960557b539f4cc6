// A currency counter (icon, amount label, optional add (+) button): the HUD's
// money, gem and ticket counters and those of the menus and result screens.
// Owners push the amount; the icon is the target of coin and gem flights and
// pulses when its owner reports a change.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/QZPfUIMoneyBase.h"

class QZPfUIMoney : public QZPfUIMoneyBase {
 public:
  tb::Callback<> OnButtonAdd;

  void Awake() override;
  void Start() override { _UpdateUIMoney(); }
  void OnEnable() override;
  void OnDestroy() override;

  // Redraws only when the amount changes.
  void set_Money(float value) override;
  void _UpdateUIMoney();
  void ShowMoneyEarningEffect() override;
  tb::Vec3 GetMoneyIconPosition() const override;
  void ShowAddButton(bool bShow);
  tb::Image* ImageMoneyIcon() const { return _imgMoneyIcon.Get(); }
  tb::Text* label() const { return _textMoney.Get(); }
  tb::Button* addButton() const { return _buttonAdd.Get(); }
  const tb::Vec3& originalMoneyIconScale() const { return _originalMoneyIconScale; }

  void _OnButtonAdd();

  static void Describe(tb::Fields<QZPfUIMoney>& f);

 private:
  tb::Routine _CoroutineRewriteAtEndOfFrame();

  tb::Handle<tb::Text> _textMoney;
  tb::Handle<tb::Image> _imgMoneyIcon;
  tb::Handle<tb::Button> _buttonAdd;
  tb::Vec3 _originalMoneyIconScale{1.0f};
};
