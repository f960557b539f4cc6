/*
 * Plays each pulse from the scale saved at creation, so interrupted shows never add up.
 */
#include "effects/QZEffectIconShake.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZEffectIconShake);

void QZEffectIconShake::Awake() { _originalLocalScale = transform()->localScale(); }

void QZEffectIconShake::OnDestroy() { tb::Kill(transform()); }

void QZEffectIconShake::ShowEffect() {
  tb::Transform* t = transform();
  tb::Kill(t);
  // With factor 1.3, a scale of 1 goes to 1.3 and back.
  tb::DOScale(t, _originalLocalScale * _targetScale, 0.2f)
      .From(_originalLocalScale)
      .SetEase(tb::Ease::OutBounce)
      .SetLoops(2, tb::LoopType::Yoyo);
}
