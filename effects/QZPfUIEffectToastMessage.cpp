/*
 * Shows a text label that rises and fades on two tweens while a routine waits for them and then
 * hands the object to its pool. The setters store a value and pass it to the label if there is
 * one; the placing methods end in SetPositionInCanvas, which moves the label and not the object. A
 * caller sets the place before the show begins, because the routine takes the label's current
 * position as its base.
 */
#include "effects/QZPfUIEffectToastMessage.h"

#include "effects/EffectSupport.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/MyHelper.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectToastMessage);

void QZPfUIEffectToastMessage::set_FontSize(float size) {
  if (size < 0.0f) return;
  _fontSize = size;
  if (tb::RichText* t = _text.Get()) t->set_fontSize(size);
}

void QZPfUIEffectToastMessage::set_Message(const std::string& message) {
  _message = message;
  if (tb::RichText* t = _text.Get()) t->set_text(_message);
}

void QZPfUIEffectToastMessage::set_TextColor(const tb::Color& color) {
  _textColor = color;
  if (tb::RichText* t = _text.Get()) t->set_color(color);
}

void QZPfUIEffectToastMessage::SetPositionInWorld(const tb::Vec3& posInWorld) {
  SetPositionInCanvas(MyHelper::WorldToCanvasPoint(posInWorld, transform()));
}

void QZPfUIEffectToastMessage::SetPositionInScreen(const tb::Vec3& posInScreen) {
  SetPositionInCanvas(MyHelper::ScreenToCanvasPoint(posInScreen, transform()));
}

void QZPfUIEffectToastMessage::SetPositionInCanvas(const tb::Vec3& posInCanvas) {
  if (tb::RichText* t = _text.Get()) t->transform()->set_localPosition(posInCanvas);
}

void QZPfUIEffectToastMessage::SetPositionToCenter() {
  const tb::Engine& e = tb::Engine::Current();
  SetPositionInScreen(tb::Vec3(e.screenWidth() * 0.5f, e.screenHeight() * 0.5f, 0.0f));
}

void QZPfUIEffectToastMessage::StartEffect(float delay) {
  _show.Stop();
  _show = StartRoutine(_CoroutineStartEffect(delay));
}

void QZPfUIEffectToastMessage::StopEffect() {
  tb::RichText* t = _text.Get();
  if (!t) return;
  tb::Kill(t->transform());
  tb::Kill(t);
}

void QZPfUIEffectToastMessage::ObjectPopuped() {
  // The routine goes first, or it could start new tweens or return the object after the reset.
  _show.Stop();
  StopEffect();
  set_FontSize(DefaultFontSize);
  _textColor = tb::Color::white;
  set_Message("");
  TextShowingTime = 2.5f;
  TextMoveOffset = tb::Vec3(0.0f, 0.1f * Define::CanvasHeight, 0.0f);
  if (tb::RichText* t = _text.Get()) {
    t->set_color(tb::Color::white);
    t->transform()->set_localPosition(tb::Vec3(0.0f));
  }
}

tb::Routine QZPfUIEffectToastMessage::_CoroutineStartEffect(float delay) {
  StopEffect();
  if (delay > 0.0f) {
    if (tb::RichText* t = _text.Get()) t->set_alpha(0.0f);
    co_await tb::WaitSeconds(delay);
  }
  // Read after the delay, so a change made while waiting still counts but one made during the show
  // doesn't.
  const float showing = TextShowingTime;
  if (tb::RichText* label = _text.Get()) {
    tb::Transform* t = label->transform();
    // The jump is 5 % of the screen in pixels, added to the canvas position as it stands.
    const tb::Vec3 start = t->localPosition() + tb::Vec3(0.0f, 0.05f * tb::Engine::Current().screenHeight(), 0.0f);
    tb::DOLocalMove(t, start + TextMoveOffset, showing).From(start).SetEase(tb::Ease::OutSine);
    // The fade fills the last 80 % of the show: with 2.5 s it starts at 0.5 s and runs for 2 s.
    tb::DOFade(label, 0.0f, 0.8f * showing).From(1.0f).SetDelay(showing - 0.8f * showing);
  }
  // The extra 0.1 s lets both tweens end before the object goes back, 2.6 s in all by default.
  co_await tb::WaitSeconds(showing + 0.1f);
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectToastMessage(this);
}
