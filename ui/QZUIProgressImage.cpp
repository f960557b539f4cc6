/*
 * Moves the fill by a constant amount per second and lands exactly on the target. SetValue stores
 * the target, and Update does the moving and clears the flag on arrival.
 */
#include "ui/QZUIProgressImage.h"

#include <algorithm>

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZUIProgressImage);

void QZUIProgressImage::Awake() {
  if (_imageFill) _imageFill->set_fillAmount(1.0f);
}

void QZUIProgressImage::SetValue(float val, bool withEffect) {
  if (!_imageFill) return;
  _targetValue = std::clamp(val, 0.0f, 1.0f);
  if (withEffect)
    _flagUpdateValue = true;
  else
    _imageFill->set_fillAmount(_targetValue);
}

void QZUIProgressImage::Update() {
  tb::Image* fill = _imageFill.Get();
  if (!_flagUpdateValue || !fill) return;
  const float step = _fillingSpeed * tb::Time::deltaTime();
  const float now = fill->fillAmount();
  const bool falling = now > _targetValue;
  const float next = falling ? now - step : now + step;
  // The test follows the direction, so a step too far ends on the target: from 0.5 toward 0.52
  // with a step of 0.1, 0.6 becomes 0.52.
  if (falling ? next <= _targetValue : next >= _targetValue) {
    fill->set_fillAmount(_targetValue);
    _flagUpdateValue = false;
  } else {
    fill->set_fillAmount(next);
  }
}

void QZUIProgressImage::SetIconSprite(std::shared_ptr<tb::Sprite> sprite) {
  if (_imageIcon) _imageIcon->set_sprite(std::move(sprite));
}
