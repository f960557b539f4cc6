// A value between minValue and maxValue, set by code or by pressing and
// dragging along the slider. The fill rectangle stretches from the start to
// the value and the handle sits at the value (both by their anchors along
// the slider's axis). onValueChanged fires on every real change made by
// set_value or the pointer.
#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void set_normalizedValue(float v);

  void Awake() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  static void Describe(Fields<Slider>& f);

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);

  float value_ = 0;
};

}  // namespace tb
