/*
 * Polls the earning rate on a timer and rewrites the label only when the rate differs from the
 * last one shown.
 */
#include "ui/QZPfUIMoneyRate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UmbNumberBalancing.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMoneyRate);

void QZPfUIMoneyRate::Awake() {
  if (_textMoney && _imgMoneyIcon) _originalMoneyIconScale = _imgMoneyIcon->transform()->localScale();
}

void QZPfUIMoneyRate::OnEnable() {
  if (tb::Image* icon = _imgMoneyIcon.Get()) {
    tb::Kill(icon->transform());
    icon->transform()->set_localScale(_originalMoneyIconScale);
  }
}

void QZPfUIMoneyRate::Update() {
  _elapsed += tb::Time::deltaTime();
  // The timer restarts from zero and drops any surplus. With frames of 0.1 s it stands at 0.1,
  // then 0.2, and polls on every second frame.
  if (_elapsed <= 0.15f) return;
  set_Money(UmbNumberBalancing::CalculateEarningMoneyRate(true));
  _elapsed = 0.0f;
}

void QZPfUIMoneyRate::set_Money(float value) {
  if (value == _money) return;
  _money = value;
  _UpdateUIMoney();
}

void QZPfUIMoneyRate::_UpdateUIMoney() {
  uisupport::SetText(_textMoney.Get(), tb::Format("${0}/sec", UmbGlobal::MoneyRateToString(_money)));
}
