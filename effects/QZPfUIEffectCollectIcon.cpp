/*
 * Moves one icon from a stored start point to a destination in two timed phases, then calls back
 * and gives the effect to its pool. Awake records the icon's position, scale and size; a hand-out
 * restores the first two and a return restores the size. The start point must be set before the
 * show runs, because the movement reads it from the member. The outer routine handles the return,
 * while the movement runs as a routine on the image.
 */
#include "effects/QZPfUIEffectCollectIcon.h"

#include "effects/EffectSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MyHelper.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfUIEffectCollectIcon);

namespace {
void ReturnToPool(QZPfUIEffectCollectIcon* e) {
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnUIEffectCollectIcon(e);
}

tb::RectTransform* RectOf(tb::Image* image) { return image ? image->rectTransform() : nullptr; }
}  // namespace

void QZPfUIEffectCollectIcon::Awake() {
  tb::Image* image = _imageIcon.Get();
  if (!image) return;
  _originalPosition = image->transform()->position();
  _originalLocalScale = image->transform()->localScale();
  if (tb::RectTransform* rect = RectOf(image)) _originalSize = rect->rect().size();
}

void QZPfUIEffectCollectIcon::OnDestroy() {
  if (tb::Image* image = _imageIcon.Get()) tb::Kill(image->transform());
}

void QZPfUIEffectCollectIcon::SetPositionInWorld(const tb::Vec3& posInWorld) {
  _posBase = MyHelper::WorldToScreenPoint(posInWorld);
  // The projection's depth is dropped so that the icon stays in the plane of its canvas.
  _posBase.z = 0.0f;
}

void QZPfUIEffectCollectIcon::SetIconSize(float width, float height) {
  tb::RectTransform* rect = RectOf(_imageIcon.Get());
  if (!rect) return;
  rect->SetSizeKeepingAnchors(tb::RectTransform::Axis::Horizontal, width);
  rect->SetSizeKeepingAnchors(tb::RectTransform::Axis::Vertical, height);
}

void QZPfUIEffectCollectIcon::ObjectPopuped() {
  tb::Image* image = _imageIcon.Get();
  if (!image) return;
  image->transform()->set_position(_originalPosition);
  image->transform()->set_localScale(_originalLocalScale);
}

void QZPfUIEffectCollectIcon::ObjectReturned() {
  tb::Image* image = _imageIcon.Get();
  if (!image) return;
  // The movement was started on the image, so it has to be stopped there; its tweens run apart
  // from it and are killed separately.
  image->StopAllRoutines();
  tb::Kill(image->transform());
  // A size set for one show must not carry over to the next user of the pooled icon.
  SetIconSize(_originalSize.x, _originalSize.y);
}

void QZPfUIEffectCollectIcon::ShowEffect(const tb::Vec3& posDestinationInScreen, float duration,
                                         tb::Callback<> onComplete) {
  StartRoutine(CoroutineShowEffect(posDestinationInScreen, duration, std::move(onComplete)));
}

tb::Routine QZPfUIEffectCollectIcon::CoroutineShowEffect(tb::Vec3 posDestinationInScreen, float duration,
                                                         tb::Callback<> onComplete) {
  effects::ReturnOnCancel<QZPfUIEffectCollectIcon> guard(this, &ReturnToPool);
  // Without an image the callback runs at once, so a caller counting on it still hears back, and
  // the return follows as usual.
  if (tb::Image* image = _imageIcon.Get())
    co_await image->StartRoutine(_CoroutineMoveImageTo(posDestinationInScreen, duration, std::move(onComplete)));
  else
    onComplete();
  co_await tb::WaitSeconds(0.1);
  guard.Disarm();
  ReturnToPool(this);
}

tb::Routine QZPfUIEffectCollectIcon::_CoroutineMoveImageTo(tb::Vec3 posDestinationInScreen, float duration,
                                                           tb::Callback<> onComplete) {
  tb::Transform* t = _imageIcon->transform();
  tb::Kill(t);
  tb::DOMove(t, _posBase, 0.01f).From(_posBase);
  // With a duration of 1 the icon grows from nothing to 1.2 times its scale in 0.3 s, then flies
  // for 0.7 s and is back at its own scale halfway through the flight.
  tb::DOScale(t, _originalLocalScale * 1.2f, 0.3f * duration).From(tb::Vec3(0.0f)).SetEase(tb::Ease::OutBack);
  // A zero duration skips this wait and the later one, so the callback comes without a pause.
  if (0.3f * duration > 0.0f) co_await tb::WaitSeconds(0.3f * duration);
  // Ends whatever is left of the pop, which would otherwise compete with the new scale tween on
  // the same transform.
  tb::Kill(t);
  tb::DOMove(t, posDestinationInScreen, 0.7f * duration).From(_posBase);
  tb::DOScale(t, _originalLocalScale, 0.35f * duration);
  if (0.7f * duration > 0.0f) co_await tb::WaitSeconds(0.7f * duration);
  onComplete();
}
