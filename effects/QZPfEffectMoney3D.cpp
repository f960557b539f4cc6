/*
 * Runs the flight as one routine: a tweened hop, then a hand-driven move that aims afresh each
 * frame, then the return to the pool. The hop tween and the flight both write the same transform,
 * so they must not overlap.
 */
#include "effects/QZPfEffectMoney3D.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "foundation/MyHelper.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfEffectMoney3D);

void QZPfEffectMoney3D::Awake() { _originalLocalScale = transform()->localScale(); }

void QZPfEffectMoney3D::OnDestroy() { tb::Kill(transform()); }

void QZPfEffectMoney3D::StartMoving(const tb::Vec3& /*posFromWorld*/, tb::RectTransform* targetUI,
                                    const tb::Vec3& basePositionInWorld) {
  // An earlier flight must end first, or two routines would move the same object and each would
  // return it.
  _move.Stop();
  // This first target is the fallback if the element goes away during the hop. Without an element
  // the model flies back to where it stood at the call.
  const tb::Vec3 first =
      targetUI ? MyHelper::CanvasToWorldPoint(targetUI, basePositionInWorld) : transform()->position();
  _move = StartRoutine(_CoroutineStartMove(targetUI, basePositionInWorld, first));
}

tb::Routine QZPfEffectMoney3D::_CoroutineStartMove(tb::Handle<tb::RectTransform> targetUI, tb::Vec3 basePositionInWorld,
                                                   tb::Vec3 lastTarget) {
  tb::Transform* t = transform();
  tb::DOLocalMove(t, t->localPosition() + tb::Vec3(0.0f, 3.0f, 0.0f), 0.3f).SetEase(tb::Ease::OutBack);
  co_await tb::WaitSeconds(0.3);
  // Drops what may be left of the hop, which would otherwise overwrite the positions set below.
  tb::Kill(t);
  const tb::Vec3 from = t->position();
  float elapsed = 0.0f;
  for (;;) {
    elapsed += tb::Time::deltaTime();
    if (tb::RectTransform* ui = targetUI.Get()) lastTarget = MyHelper::CanvasToWorldPoint(ui, basePositionInWorld);
    const float p = tb::Clamp01(effects::Progress(elapsed, 0.5f));
    t->set_position(from + (lastTarget - from) * p);
    // The scale shrinks from the full original to 0.3 of it; halfway, at p = 0.5, it is 0.65.
    t->set_localScale(_originalLocalScale * (1.0f - 0.7f * p));
    if (p >= 1.0f) break;
    co_await tb::EndOfFrame();
  }
  if (ObjectPoolManager* pool = effects::Pool()) pool->ReturnEffectMoney3D(this);
}

void QZPfEffectMoney3D::_Cleanup() {
  tb::Kill(transform());
  transform()->set_localScale(_originalLocalScale);
}
