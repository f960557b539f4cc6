/*
 * Plays the reveal as a routine of timed tweens. Awake gives both pictures the same sprite and
 * hides the answer's root and the flying copy; ShowAnswer then latches _shown and starts the
 * routine, which tweens the copy first and the root last. The latch is never cleared here, so one
 * component plays one reveal.
 */
#include "ui/QZPfUIAnswer.h"

#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIAnswer);

void QZPfUIAnswer::Describe(tb::Fields<QZPfUIAnswer>& f) {
  f.Add("_rootAnswer", &QZPfUIAnswer::_rootAnswer)
      .Required()
      .Add("_imageAnswer", &QZPfUIAnswer::_imageAnswer)
      .Required()
      .Add("_answerTemp", &QZPfUIAnswer::_answerTemp)
      .Required()
      .Add("_answerSprite", &QZPfUIAnswer::_answerSprite)
      .Required();
}

void QZPfUIAnswer::Awake() {
  if (!_rootAnswer || !_imageAnswer || !_answerTemp || !_answerSprite) return;
  _imageAnswer->set_sprite(_answerSprite);
  _answerTemp->set_sprite(_answerSprite);
  uisupport::SetActive(_rootAnswer.Get(), false);
  uisupport::SetActive(_answerTemp.Get(), false);
}

void QZPfUIAnswer::OnDestroy() {
  if (tb::Image* temp = _answerTemp.Get()) tb::Kill(temp->transform());
}

// Shown once: a second call, also during the reveal, changes nothing.
void QZPfUIAnswer::ShowAnswer() {
  if (_shown || !_rootAnswer || !_answerTemp) return;
  _shown = true;
  StartRoutine(_CoroutineShowAnswer());
}

tb::Routine QZPfUIAnswer::_CoroutineShowAnswer() {
  tb::Transform* temp = _answerTemp->transform();
  uisupport::SetActive(_answerTemp.Get(), true);
  tb::DOScale(temp, 1.0f, 0.3f).From(0.0f).SetEase(tb::Ease::OutBack);
  // The pop-in lasts 0.3 s, so it has ended when this wait does.
  co_await tb::WaitSeconds(0.4);
  tb::Kill(temp);
  if (tb::RectTransform* root = _rootAnswer.Get()) tb::DOMove(temp, root->position(), 0.5f);
  tb::DOScale(temp, 0.3f, 0.5f);
  // The flight takes 0.5 s but the wait 0.4 s: the answer starts to pop in about 0.1 s before the
  // copy lands.
  co_await tb::WaitSeconds(0.4);
  if (tb::RectTransform* root = _rootAnswer.Get()) {
    uisupport::SetActive(root, true);
    tb::DOScale(root, 1.0f, 0.2f).From(0.0f).SetEase(tb::Ease::OutBack);
  }
  co_await tb::WaitSeconds(0.2);
}
