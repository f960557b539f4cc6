/*
 * Places a money image at the canvas point of a world position, flies it to a target and destroys
 * the whole object on landing, so a caller must not keep using it afterwards.
 */
#include "effects/QZPfUIEffectImageMoney.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUIEffectImageMoney);

void QZPfUIEffectImageMoney::SetPositionInWorld(const tb::Vec3& posWorld) {
  if (tb::Image* i = _imageMoney.Get())
    i->transform()->set_localPosition(MyHelper::WorldToCanvasPoint(posWorld, i->transform()));
}

void QZPfUIEffectImageMoney::StartMoving(const tb::Vec3& posFromWorld, const tb::Vec3& targetWorldPosition,
                                         float duration) {
  tb::Image* i = _imageMoney.Get();
  if (!i) return;
  tb::Transform* t = i->transform();
  // Only the start is converted, to a local position; the tween works in world positions and takes
  // the target as it is.
  t->set_localPosition(MyHelper::WorldToCanvasPoint(posFromWorld, t));
  tb::DOMove(t, targetWorldPosition, duration).OnComplete(this, [this] { tb::Destroy(object()); });
}

void QZPfUIEffectImageMoney::ObjectPopuped() {
  tb::Image* i = _imageMoney.Get();
  if (!i) return;
  // A flight still running would overwrite the position set next.
  tb::Kill(i->transform());
  i->transform()->set_position(tb::Vec3(0.0f));
}

void QZPfUIEffectImageMoney::OnDestroy() {
  if (tb::Image* i = _imageMoney.Get()) tb::Kill(i->transform());
}
