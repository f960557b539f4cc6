/*
 * Builds on the simple button through its _MyAwake and _MyStart hooks, adding a count label, a
 * border pulse and an add button. The border's tween is started once and killed in OnDestroy; in
 * between, only the border's active state changes.
 */
#include "ui/QZUIBoosterButton.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZUIBoosterButton);

void QZUIBoosterButton::Describe(tb::Fields<QZUIBoosterButton>& f) {
  f.Inherit<QZPfUISimpleButton>()
      .Add("_textBadge", &QZUIBoosterButton::_textBadge)
      .Add("_imageButtonBorderEffect", &QZUIBoosterButton::_imageButtonBorderEffect)
      .Add("_buttonAdd", &QZUIBoosterButton::_buttonAdd);
  tb::UIActions::Register<QZUIBoosterButton>("_OnButtonAdd", &QZUIBoosterButton::_OnButtonAdd);
}

void QZUIBoosterButton::set_BadgeCount(int value) {
  // Clamped before it is stored, so BadgeCount and the label agree: -3 gives 0 in both.
  _badgeCount = std::max(value, 0);
  uisupport::SetText(_textBadge.Get(), std::to_string(_badgeCount));
}

void QZUIBoosterButton::_MyAwake() {
  // Writes the stored count at once, so the label does not keep its initial text until the first
  // change.
  if (_textBadge && _imageButtonBorderEffect && _buttonAdd) set_BadgeCount(_badgeCount);
}

void QZUIBoosterButton::_MyStart() {
  // The alpha swings between the border's own value and 0, half a second each way, so a full pulse
  // takes one second.
  tb::Image* border = _imageButtonBorderEffect.Get();
  if (!border) return;
  // One endless pulse; showing and hiding the border later leaves it running.
  tb::DOColor(border, border->color().WithAlpha(0.0f), 0.5f)
      .SetEase(tb::Ease::InOutSine)
      .SetLoops(-1, tb::LoopType::Yoyo);
  ShowBorderEffect(false);
}

void QZUIBoosterButton::ShowBorderEffect(bool bShow) { uisupport::SetActive(_imageButtonBorderEffect.Get(), bShow); }

bool QZUIBoosterButton::IsBorderEffectShown() const { return uisupport::ActiveSelf(_imageButtonBorderEffect.Get()); }

void QZUIBoosterButton::OnDestroy() {
  // The endless tween never finishes by itself, so it has to be ended along with the button.
  if (tb::Image* border = _imageButtonBorderEffect.Get()) tb::Kill(border);
}

void QZUIBoosterButton::_OnButtonAdd() {
  uisupport::PlayClick();
  OnButtonAdd();
}
