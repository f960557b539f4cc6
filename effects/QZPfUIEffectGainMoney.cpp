/*
 * Shows an amount as a text rising from the screen projection of a world point, then gives the
 * effect back to its pool. The handle of the running routine is kept, so that a new start or a
 * hand-out can cancel the previous show together with its pending return. The tweens run apart
 * from that routine and are killed on their own.
 */
#include "effects/QZPfUIEffectGainMoney.h"

#include "effects/EffectSupport.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/MyHelper.h"
#include "foundation/UmbGlobal.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectGainMoney);

void QZPfUIEffectGainMoney::Awake() {
  // On a screen 1920 pixels high the rise is 144 pixels.
  _TextMoveOffset = tb::Vec3(0.0f, 0.075f * static_cast<float>(tb::Engine::Current().screenHeight()), 0.0f);
  if (_text.Get() && _imageIcon.Get()) _textOriginalColor = _text->color();
}

void QZPfUIEffectGainMoney::set_GainMoney(float gainMoney) {
  _gainMoney = gainMoney;
  if (tb::RichText* t = _text.Get()) t->set_text("+ " + UmbGlobal::MoneyRateToString(gainMoney));
}

void QZPfUIEffectGainMoney::StopEffect() {
  tb::RichText* t = _text.Get();
  if (!t) return;
  // The rise is a tween on the transform and the fade one on the text, so each target needs its
  // own kill.
  tb::Kill(t->transform());
  tb::Kill(t);
}

void QZPfUIEffectGainMoney::_HideLabel() {
  if (tb::RichText* t = _text.Get()) t->object()->SetActive(false);
}

void QZPfUIEffectGainMoney::ObjectPopuped() {
  // A wait left over from the last use would otherwise return the effect while its new user is
  // showing it.
  _show.Stop();
  StopEffect();
  tb::RichText* t = _text.Get();
  if (!t) return;
  // A fade killed midway leaves the text partly transparent, so the recorded colour is put back.
  t->set_color(_textOriginalColor);
  t->transform()->set_position(tb::Vec3(0.0f));
  _HideLabel();
}

void QZPfUIEffectGainMoney::ObjectReturned() {
  StopEffect();
  _HideLabel();
}

void QZPfUIEffectGainMoney::StartEffect(float gainMoney, const tb::Vec3& posBeginInWorld) {
  StopEffect();
  set_GainMoney(gainMoney);
  tb::Vec3 screen = MyHelper::WorldToScreenPoint(posBeginInWorld);
  screen.z = 0.0f;
  if (tb::RichText* t = _text.Get()) t->transform()->set_position(screen);
  _show.Stop();
  _show = StartRoutine(_CoroutineStartEffect(screen));
}

tb::Routine QZPfUIEffectGainMoney::_CoroutineStartEffect(tb::Vec3 posBeginInScreen) {
  StopEffect();
  if (tb::RichText* label = _text.Get()) {
    tb::DOFade(label, 1.0f, 0.01f).From(0.0f);
    tb::DOMove(label->transform(), posBeginInScreen + _TextMoveOffset, _TextShowingTime)
        .From(posBeginInScreen)
        .SetEase(tb::Ease::OutSine);
    label->object()->SetActive(true);
  }
  // The extra 0.1 s lets the rise finish before the return hides the label.
  co_await tb::WaitSeconds(_TextShowingTime + 0.1f);
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectGainMoney(this);
}
