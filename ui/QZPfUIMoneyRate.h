// The HUD's earning-rate label: polls the balancing formulas for the money
// earned per second (boosters included) every 0.15 s of game time and shows
// it as "$<rate>/sec".
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class QZPfUIMoneyRate : public tb::Component {
 public:
  void Awake() override;
  void Start() override { _UpdateUIMoney(); }
  void OnEnable() override;
  void Update() override;

  float Money() const { return _money; }
  void set_Money(float value);
  void _UpdateUIMoney();
  tb::Image* ImageMoneyIcon() const { return _imgMoneyIcon.Get(); }
  tb::Text* label() const { return _textMoney.Get(); }

  static void Describe(tb::Fields<QZPfUIMoneyRate>& f) {
    f.Add("_textMoney", &QZPfUIMoneyRate::_textMoney).Add("_imgMoneyIcon", &QZPfUIMoneyRate::_imgMoneyIcon);
  }

 private:
  tb::Handle<tb::Text> _textMoney;
  tb::Handle<tb::Image> _imgMoneyIcon;
  float _money = 0.0f;
  tb::Vec3 _originalMoneyIconScale{1.0f};
  float _elapsed = 0.0f;
};
