/*
 * Keeps two independent states: whether the hand animation plays and whether the pivot is active.
 * Showing the indicator does not start the hand, and stopping the hand does not hide the pivot, so
 * an owner handles both.
 */
#include "effects/QZPfUIEffectAutoClick.h"

REGISTER_COMPONENT(QZPfUIEffectAutoClick);

void QZPfUIEffectAutoClick::StartEffect() {
  _HideForCapture();
  QZUISpriteAnimation* hand = _spriteAnimation.Get();
  // A running animation is left alone, so repeated calls do not restart it.
  if (hand && !hand->IsPlaying()) hand->StartAnimation();
}

bool QZPfUIEffectAutoClick::IsEffectPlaying() const {
  const QZUISpriteAnimation* hand = _spriteAnimation.Get();
  return hand && hand->IsPlaying();
}

void QZPfUIEffectAutoClick::StopEffect() {
  if (QZUISpriteAnimation* hand = _spriteAnimation.Get()) hand->StopAnimation();
}

void QZPfUIEffectAutoClick::ShowEffect(bool bShow) {
  _HideForCapture();
  tb::RectTransform* p = _pivot.Get();
  if (p && p->object()->activeSelf() != bShow) p->object()->SetActive(bShow);
}

bool QZPfUIEffectAutoClick::IsVisible() const {
  const tb::RectTransform* p = _pivot.Get();
  // Reads the pivot's own flag, so an inactive parent does not make this false.
  return p && p->object()->activeSelf();
}
