/*
 * Shows a text label that rises, swells briefly and fades under a single routine, which then hands
 * the toast back to its pool. Popping resets the text, colour, font size, showing time and
 * placement, so callers set these after the pop and before StartEffect. The message goes before
 * the colour, since set_TextColor skips the label while the message is empty.
 */
#include "effects/QZPfEffectToastMessage.h"

#include "effects/EffectSupport.h"
#include "engine/tween/Tweens.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfEffectToastMessage);

namespace {
// The label's alpha, tied to the label so that killing its tweens ends it.
tb::Tweener<float> _Fade(tb::Label3D* label, float to, float duration) {
  // The tween's callbacks hold a handle rather than the raw pointer, so a label destroyed during
  // the fade is skipped.
  tb::Handle<tb::Label3D> h(label);
  return tb::DOTo<float>([h] { return h ? h->color.a : 0.0f; },
                         [h](const float& a) {
                           if (h) h->color.a = a;
                         },
                         to, duration)
      .SetTarget(label);
}
}  // namespace

void QZPfEffectToastMessage::set_FontSize(float size) {
  if (size < 0.0f) return;
  _fontSize = size;
  if (tb::Label3D* t = _text.Get()) t->fontSize = size;
}

void QZPfEffectToastMessage::set_Message(std::string message) {
  _message = std::move(message);
  if (tb::Label3D* t = _text.Get()) t->text = _message;
}

void QZPfEffectToastMessage::set_TextColor(const tb::Color& color) {
  _textColor = color;
  if (tb::Label3D* t = _text.Get(); t && !_message.empty()) t->color = color;
}

void QZPfEffectToastMessage::StartEffect(float delay) {
  // Stopping the previous routine keeps a restarted toast from being returned by the old one while
  // the new show runs.
  _show.Stop();
  _show = StartRoutine(_CoroutineStartEffect(delay));
}

void QZPfEffectToastMessage::StopEffect() {
  tb::Label3D* t = _text.Get();
  if (!t) return;
  tb::Kill(t);
  tb::Kill(t->transform());
}

void QZPfEffectToastMessage::_InitializeObjectPool() {
  // The routine goes first, so that it cannot start new tweens on the label after StopEffect has
  // killed the old ones.
  _show.Stop();
  StopEffect();
  set_FontSize(DefaultFontSize);
  _textColor = tb::Color::white;
  set_Message("");
  TextShowingTime = 2.5f;
  if (tb::Label3D* t = _text.Get()) t->color = tb::Color::white;
  tb::Transform* own = transform();
  // A tween still running on the toast itself would move it away from the placement reset below.
  tb::Kill(own);
  own->set_position(tb::Vec3(0.0f));
  own->set_rotation(tb::Quat(1, 0, 0, 0));
  own->set_localScale(tb::Vec3(1.0f));
}

void QZPfEffectToastMessage::OnDestroy() {
  tb::Kill(transform());
  StopEffect();
}

tb::Routine QZPfEffectToastMessage::_CoroutineStartEffect(float delay) {
  StopEffect();
  tb::Label3D* label = _text.Get();
  if (delay > 0.0f) {
    if (label) label->color.a = 0.0f;
    co_await tb::WaitSeconds(delay);
    // The label may have been destroyed during the wait, so the pointer is fetched again.
    label = _text.Get();
  }
  // Read after the delay, so a change made while waiting still counts.
  const float showing = TextShowingTime;
  if (label) {
    tb::Transform* t = label->transform();
    const tb::Vec3 p = t->position();
    tb::DOMove(t, p + tb::Vec3(0.0f, _moveUpDistance, 0.0f), showing).SetEase(tb::Ease::OutSine);
    // With the default 2.5 s the label stays opaque for 0.5 s, then fades over 2 s, ending
    // together with the rise.
    _Fade(label, 0.0f, 0.8f * showing).From(1.0f).SetDelay(0.2f * showing);
    // Two yoyo loops go up to 1.3 and back to 1, each taking 0.125 s at the default showing time.
    tb::DOScale(t, 1.3f, 0.05f * showing).From(1.0f).SetEase(tb::Ease::InOutSine).SetLoops(2, tb::LoopType::Yoyo);
  }
  // The extra 0.1 s lets the tweens finish before the return, which happens even without a label.
  co_await tb::WaitSeconds(showing + 0.1f);
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnEffectToastMessage(this);
}
