/*
 * Records the icon's resting scale in Awake and uses it as the base of each pulse and reset.
 * Tweens on the icon are killed before its scale is set again, so a running pulse cannot overwrite
 * it.
 */
#include "ui/QZProgressNextBlock.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZProgressNextBlock);

void QZProgressNextBlock::Awake() {
  if (_imageFill && _imageIcon) _originalIconScale = _imageIcon->transform()->localScale();
}

void QZProgressNextBlock::OnEnable() {
  if (!_imageIcon) return;
  // An icon disabled in mid-pulse may hold an in-between scale, so enabling starts from rest.
  tb::Kill(_imageIcon->transform());
  _imageIcon->transform()->set_localScale(_originalIconScale);
}

void QZProgressNextBlock::OnDestroy() {
  if (_imageIcon) tb::Kill(_imageIcon->transform());
}

void QZProgressNextBlock::set_Value(float v) {
  if (_imageFill) _imageFill->set_fillAmount(std::clamp(v, 0.0f, 1.0f));
}

void QZProgressNextBlock::ShowIconEffect() {
  if (!_imageIcon) return;
  tb::Transform* t = _imageIcon->transform();
  tb::Kill(t);
  // Two yoyo loops go up to 1.2 times and back, 0.3 seconds in all, so the icon ends at its
  // resting scale.
  tb::DOScale(t, _originalIconScale * 1.2f, 0.15f)
      .From(_originalIconScale)
      .SetEase(tb::Ease::InOutSine)
      .SetLoops(2, tb::LoopType::Yoyo);
}

tb::Vec3 QZProgressNextBlock::GetIconPosition() const {
  return _imageIcon ? _imageIcon->transform()->position() : tb::Vec3(0.0f);
}
