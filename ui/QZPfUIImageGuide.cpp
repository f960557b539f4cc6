/*
 * Shows a picture until the next press, then closes and goes back to the pool. _isShowing guards
 * both ways, so a repeated ShowGuide or HideGuide does nothing. Each change kills the pivot's
 * running tween first, so that an opening and a closing effect never scale it together.
 */
#include "ui/QZPfUIImageGuide.h"

#include "engine/tween/Tweens.h"
#include "level/PointerFrame.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIImageGuide);

void QZPfUIImageGuide::SetGuideImage(std::shared_ptr<tb::Sprite> sprite) {
  if (tb::Image* image = _imageGuide.Get()) image->set_sprite(std::move(sprite));
}

// The pivot is a required part: without it the guide shows and hides only
// its object.
void QZPfUIImageGuide::ShowGuide(bool withEffect) {
  if (_isShowing) return;
  _isShowing = true;
  uisupport::SetActive(object(), true);
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  tb::Kill(pivot);
  if (withEffect)
    tb::DOScale(pivot, 1.0f, kEffectDuration).From(0.0f).SetEase(tb::Ease::OutBack);
  else
    pivot->set_localScale(tb::Vec3(1.0f));
}

void QZPfUIImageGuide::HideGuide(bool withEffect) {
  if (!_isShowing) return;
  _isShowing = false;
  uisupport::SetActive(object(), false);
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  tb::Kill(pivot);
  if (withEffect)
    tb::DOScale(pivot, 0.0f, kEffectDuration).From(1.0f).SetEase(tb::Ease::InBack);
  else
    pivot->set_localScale(tb::Vec3(0.0f));
}

void QZPfUIImageGuide::Update() {
  if (!_isShowing || !PointerFrame::Read().down) return;
  uisupport::PlayClick();
  // Hiding comes before the callback, so the close action finds the guide already closed and may
  // show it again.
  HideGuide(true);
  // The close action may forget or even re-pop this guide: call a copy.
  const tb::Callback<> onClose = OnClose;
  onClose();
  if (ObjectPoolManager* pool = uisupport::Pool()) pool->ReturnUIImageGuide(this);
}

void QZPfUIImageGuide::ObjectReturned() {
  QZPfUIImageGuideBase::ObjectReturned();
  HideGuide(false);
  // HideGuide returns early on a guide that is already hidden, so a closing effect started by a
  // press would still be running; it is stopped here.
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}

void QZPfUIImageGuide::OnDestroy() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}
