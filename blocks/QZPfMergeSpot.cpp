/*
 * Drives one looping colour tween on a sprite held by handle. Waking records the sprite's colour,
 * starting launches the tween with the sprite as its target, and stopping or destruction kills it
 * through that same target. _spriteEffectShown pairs the calls, so a repeated start or stop does
 * nothing.
 */
#include "blocks/QZPfMergeSpot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZPfMergeSpot);

tb::SpriteRenderer* QZPfMergeSpot::SpriteEffect() const { return _spriteEffect.Get(); }

void QZPfMergeSpot::_MyAwake() {
  if (tb::SpriteRenderer* sprite = _spriteEffect.Get()) _originalSpriteEffectColor = sprite->color;
}

void QZPfMergeSpot::_MyOnDestroy() {
  if (tb::SpriteRenderer* sprite = _spriteEffect.Get()) tb::Kill(sprite);
}

void QZPfMergeSpot::StartEffect() {
  tb::SpriteRenderer* sprite = _spriteEffect.Get();
  if (!sprite || _spriteEffectShown) return;
  // The closures hold the handle and test it at each call, so a step after the sprite is gone
  // writes nothing.
  const tb::Handle<tb::SpriteRenderer> h = sprite;
  tb::DOTo<tb::Color>([h] { return h ? h->color : tb::Color::clear; },
                      [h](const tb::Color& c) {
                        if (h) h->color = c;
                      },
                      tb::Color(1.0f, 0.0f, 0.0f, 0.5f), kPulseDuration)
      .From(tb::Color(1.0f, 0.0f, 0.0f, 0.0f))
      .SetLoops(-1, tb::LoopType::Yoyo)
      .SetTarget(sprite);
  _spriteEffectShown = true;
}

void QZPfMergeSpot::StopEffect() {
  tb::SpriteRenderer* sprite = _spriteEffect.Get();
  if (!sprite || !_spriteEffectShown) return;
  // The kill comes before the restore, since a tween still running would overwrite the colour.
  tb::Kill(sprite);
  sprite->color = _originalSpriteEffectColor;
  _spriteEffectShown = false;
}
