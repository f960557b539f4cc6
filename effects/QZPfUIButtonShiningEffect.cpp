/*
 * Awake measures the button and works out where a sweep starts and ends; Update counts down and
 * launches a tween for each sweep. StartEffect only sets a flag, so the sweep itself begins in a
 * later Update. _maskImage doubles as the sign that the setup succeeded.
 */
#include "effects/QZPfUIButtonShiningEffect.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(QZPfUIButtonShiningEffect);

tb::Transform* QZPfUIButtonShiningEffect::_Light() const {
  tb::Image* light = _imgShiningLight.Get();
  return light ? light->transform() : nullptr;
}

void QZPfUIButtonShiningEffect::Awake() {
  tb::Image* light = _imgShiningLight.Get();
  // Leaving early keeps _maskImage empty, and Update then does nothing even when the effect is
  // started.
  if (!light || !GetComponent<tb::Mask>()) return;
  tb::Image* mask = GetComponent<tb::Image>();
  if (!mask || !mask->rectTransform()) return;
  const auto& sprite = light->sprite();
  const auto* texture = sprite ? sprite->texture().get() : nullptr;
  if (!texture || texture->height() <= 0) return;
  _maskImage = mask;
  const tb::Rect area = mask->rectTransform()->rect();
  const float height = area.height;
  // Fits the light to the button's height and keeps the texture's proportions: a 64 by 128 texture
  // on a button 100 high becomes 50 wide.
  const float width = height * static_cast<float>(texture->width()) / static_cast<float>(texture->height());
  _shiningLightSize = tb::Vec2(width, height);
  if (tb::RectTransform* lr = light->rectTransform()) lr->set_sizeDelta(_shiningLightSize);
  // Half the button plus half the light puts the light just outside the edge. For a button 300
  // wide and a light 50 wide, the sweep runs from -175 to 175.
  _shiningLightFrom = tb::Vec3(-(area.width * 0.5f) - width * 0.5f, 0.0f, 0.0f);
  _shiningLightTo = tb::Vec3(area.width * 0.5f + width * 0.5f, 0.0f, 0.0f);
  light->transform()->set_localPosition(_shiningLightFrom);
  _started = _beginAtAwake;
}

void QZPfUIButtonShiningEffect::OnDestroy() {
  if (tb::Transform* t = _Light()) tb::Kill(t);
}

void QZPfUIButtonShiningEffect::StopEffect() {
  _started = false;
  // The countdown is kept, so a restart without Reset waits out what remains of it.
  if (tb::Transform* t = _Light()) tb::Kill(t);
}

void QZPfUIButtonShiningEffect::Reset() {
  _remainedToNext = 0.0f;
  if (tb::Transform* t = _Light()) {
    tb::Kill(t);
    t->set_localPosition(_shiningLightFrom);
  }
}

void QZPfUIButtonShiningEffect::Update() {
  if (!_started || !_maskImage) return;
  _remainedToNext -= tb::Time::deltaTime();
  if (_remainedToNext > 0.0f) return;
  // The period is the pause after a sweep, so with the defaults of 1 s each, sweeps start about 2
  // s apart.
  _remainedToNext = _shiningEffectPeriod + _shiningLightMoveDuration;
  tb::Transform* t = _Light();
  if (!t) return;
  tb::Kill(t);
  t->set_localPosition(_shiningLightFrom);
  tb::DOLocalMove(t, _shiningLightTo, _shiningLightMoveDuration).SetEase(_movingPattern);
}
