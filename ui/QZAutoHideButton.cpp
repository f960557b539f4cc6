/*
 * Slides an object between two local positions: the one it was placed at, and that plus an offset.
 * Awake records both and parks the object at the hidden end, so the show and hide calls depend on
 * it having run. Each move first kills the tween in progress, so the latest call decides where the
 * object ends up.
 */
#include "ui/QZAutoHideButton.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZAutoHideButton);

void QZAutoHideButton::Awake() {
  auto* button = GetComponent<QZPfUISimpleButton>();
  if (!_moveObject || !_progressFill || !button) return;
  _button = tb::Handle<QZPfUISimpleButton>(button);
  button->OnButtonClicked = tb::Callback<>(this, [this] { _OnButtonClicked(); });
  // Read before the object is parked at the hidden end; read later, it would record the hidden
  // place as the shown one.
  _posShow = _moveObject->localPosition();
  _posHide = _posShow + _moveOffset;
  _SetMovingObjectPosition(1.0f);
  _progressFill->set_fillAmount(0.0f);
  _moveObject->object()->SetActive(false);
}

// f is the hidden share: 0 is fully shown, 1 fully hidden, 0.25 a quarter of the offset away.
void QZAutoHideButton::_SetMovingObjectPosition(float f) {
  tb::Transform* t = _moveObject.Get();
  if (!t) return;
  tb::Kill(t);
  t->set_localPosition(_posShow + std::clamp(f, 0.0f, 1.0f) * (_posHide - _posShow));
}

void QZAutoHideButton::Show() {
  QZAutoHideButtonBase::Show();
  tb::Transform* t = _moveObject.Get();
  if (!t) return;
  t->object()->SetActive(true);
  // A Hide still running would otherwise switch the object off when it completed.
  tb::Kill(t);
  tb::DOLocalMove(t, _posShow, _durationMove);
}

void QZAutoHideButton::Hide() {
  QZAutoHideButtonBase::Hide();
  tb::Transform* t = _moveObject.Get();
  if (!t) return;
  t->object()->SetActive(true);
  tb::Kill(t);
  // The completion step keeps a handle, not the raw pointer, so it can tell whether the object
  // still exists when the slide ends.
  tb::Handle<tb::Transform> h(t);
  tb::DOLocalMove(t, _posHide, _durationMove).OnComplete([h] {
    if (tb::Transform* m = h.Get()) m->object()->SetActive(false);
  });
}

void QZAutoHideButton::ShowImmediatly() {
  QZAutoHideButtonBase::Show();
  _SetMovingObjectPosition(0.0f);
  if (_moveObject) _moveObject->object()->SetActive(true);
}

void QZAutoHideButton::HideImmediatly() {
  QZAutoHideButtonBase::Hide();
  _SetMovingObjectPosition(1.0f);
  if (_moveObject) _moveObject->object()->SetActive(false);
}

void QZAutoHideButton::SetRemainedTime(float elapsed, float duration) {
  QZAutoHideButtonBase::SetRemainedTime(elapsed, duration);
  // The bar grows with elapsed time: 3 of 12 s gives 0.25. A duration of zero or less gives an
  // empty bar instead of a division by zero.
  if (_progressFill) _progressFill->set_fillAmount(duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 0.0f);
}

void QZAutoHideButton::SetButtonDescription2(const std::string& str) {
  QZAutoHideButtonBase::SetButtonDescription2(str);
  if (_button) _button->set_Description2(str);
}

void QZAutoHideButton::_OnButtonClicked() {
  // Handlers run first, so the hide that follows overrides a Show they may call.
  OnButtonClicked(this);
  HideImmediatly();
}
