/*
 * Turns pointer positions into a value within a range and shows it through the anchors of the fill
 * and the handle. Presses and drags both pass through SetFromPointer, which yields a fraction of
 * the track for set_normalizedValue. Set clamps, stores and redraws before it notifies, so
 * listeners find the slider up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGeometry.h"

namespace tb {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& f) {
  f.Inherit<Selectable>()
      .Add("minValue", &Slider::minValue)
      .Add("maxValue", &Slider::maxValue)
      .Add("wholeNumbers", &Slider::wholeNumbers)
      .Add("value", &Slider::value_)
      .Add("direction", &Slider::direction)
      .Add("fillRect", &Slider::fillRect)
      .Add("handleRect", &Slider::handleRect)
      .Add("onValueChanged", &Slider::onValueChanged);
}

float Slider::Clamped(float v) const {
  // NaN would pass through std::clamp unchanged, and clamp needs its limits in order, hence the
  // sorting below.
  if (std::isnan(v)) v = minValue;
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

// Clamped on reading as well, because the limits are public and may change after value_ was
// stored.
float Slider::value() const { return Clamped(value_); }

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // Works for swapped limits too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::set_normalizedValue(float v) { set_value(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  const float nv = Clamped(v);
  // Compares with the old value as seen by readers, so replacing an out-of-range value_ by its
  // clamped equal does not notify.
  const bool changed = nv != value();
  value_ = nv;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(nv);
}

void Slider::UpdateVisuals() {
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // At n = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
    lo[axis] = reversed ? 1 - n : 0;
    hi[axis] = reversed ? 1 : n;
    fill->set_anchorMin(lo);
    fill->set_anchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[axis] = hi[axis] = reversed ? 1 - n : n;
    handle->set_anchorMin(lo);
    handle->set_anchorMax(hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The area the value runs along: the handle's or the fill's parent, else the slider.
  const RectTransform* area = ComponentCasts::Cast<RectTransform>(transform());
  // The handle's parent takes precedence over the fill's. Anchors are fractions of the parent, so
  // measuring there matches UpdateVisuals.
  for (RectTransform* r : {handleRect.Get(), fillRect.Get()})
    if (r && r->parent()) {
      area = ComponentCasts::Cast<RectTransform>(r->parent());
      break;
    }
  Vec2 local;
  if (!area || !UIGeometry::ScreenToLocal(*area, data.position, data.pointerPressRaycast.eventCamera(), local)) return;
  const Rect r = area->rect();
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  // On a track 200 wide starting at -100, a local x of 50 gives 0.75, or 0.25 when reversed.
  // Points beyond the ends are clamped by set_normalizedValue.
  float n = (local[axis] - r.min()[axis]) / length;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) SetFromPointer(data);
}

}  // namespace tb
