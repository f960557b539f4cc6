/*
 * Draws a currency amount and pulses its icon. Awake records the icon's resting scale, and both
 * the reset in OnEnable and each pulse start from it, so an interrupted pulse leaves no lasting
 * change in size.
 */
#include "ui/QZPfUIMoney.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/UmbGlobal.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIMoney);

void QZPfUIMoney::Describe(tb::Fields<QZPfUIMoney>& f) {
  f.Add("_textMoney", &QZPfUIMoney::_textMoney)
      .Add("_imgMoneyIcon", &QZPfUIMoney::_imgMoneyIcon)
      .Add("_buttonAdd", &QZPfUIMoney::_buttonAdd)
      .Add("_money", &QZPfUIMoney::_money);
  tb::UIActions::Register<QZPfUIMoney>("_OnButtonAdd", &QZPfUIMoney::_OnButtonAdd);
}

void QZPfUIMoney::Awake() {
  if (_textMoney && _imgMoneyIcon) _originalMoneyIconScale = _imgMoneyIcon->transform()->localScale();
}

void QZPfUIMoney::OnEnable() {
  if (tb::Image* icon = _imgMoneyIcon.Get()) {
    // The tween has to be killed before the reset, or a pulse still running would overwrite the
    // scale.
    tb::Kill(icon->transform());
    icon->transform()->set_localScale(_originalMoneyIconScale);
  }
  StartRoutine(_CoroutineRewriteAtEndOfFrame());
}

tb::Routine QZPfUIMoney::_CoroutineRewriteAtEndOfFrame() {
  co_await tb::EndOfFrame();
  uisupport::SetText(_textMoney.Get(), "");
  // Called directly because set_Money would return early for an unchanged amount and leave the
  // label empty.
  _UpdateUIMoney();
}

void QZPfUIMoney::OnDestroy() {
  if (tb::Image* icon = _imgMoneyIcon.Get()) tb::Kill(icon->transform());
}

void QZPfUIMoney::set_Money(float value) {
  if (value == _money) return;
  _money = value;
  _UpdateUIMoney();
}

void QZPfUIMoney::_UpdateUIMoney() { uisupport::SetText(_textMoney.Get(), UmbGlobal::MoneyToString(_money)); }

void QZPfUIMoney::ShowMoneyEarningEffect() {
  tb::Image* icon = _imgMoneyIcon.Get();
  if (!icon) return;
  tb::Transform* t = icon->transform();
  tb::Kill(t);
  // Two yoyo loops of 0.15 s make one pulse of 0.3 s, out and back: a resting scale of 0.5 grows
  // to 0.65 and returns to 0.5.
  tb::DOScale(t, _originalMoneyIconScale * 1.3f, 0.15f)
      .From(_originalMoneyIconScale)
      .SetEase(tb::Ease::InOutSine)
      .SetLoops(2, tb::LoopType::Yoyo);
}

tb::Vec3 QZPfUIMoney::GetMoneyIconPosition() const {
  return _imgMoneyIcon ? _imgMoneyIcon->transform()->position() : tb::Vec3(0.0f);
}

void QZPfUIMoney::ShowAddButton(bool bShow) { uisupport::SetActive(_buttonAdd.Get(), bShow); }

void QZPfUIMoney::_OnButtonAdd() {
  uisupport::PlayClick();
  OnButtonAdd();
}
