/*
 * Keeps the fill share within range and derives the rectangle's size from the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace tb {

REGISTER_COMPONENT(Image);

// Clamped on both sides: templates write the field directly.
float Image::fillAmount() const { return std::isnan(fill_amount_) ? 0.0f : std::clamp(fill_amount_, 0.0f, 1.0f); }
// NaN needs its own test, as std::clamp's comparisons all fail on it and let it through.
void Image::set_fillAmount(float v) { fill_amount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  const float ppu = sprite_->pixelsPerUnit() > 0 ? sprite_->pixelsPerUnit() : 100.0f;
  // A sprite 200 pixels wide at 50 pixels per unit becomes 400 wide.
  const Vec2 size = sprite_->rect().size() * (100.0f / ppu);
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta(size);
}

}  // namespace tb
