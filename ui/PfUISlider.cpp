/*
 * Turns a value between 0 and 1 into a fill amount or a width, for up to two images. Awake records
 * the bar's own size, and drawing by width does nothing until that has succeeded.
 */
#include "ui/PfUISlider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(PfUISlider);

void PfUISlider::Awake() {
  auto* own = GetComponent<tb::RectTransform>();
  if (!_imgBackground || !_imgForeground || !own) return;
  const tb::Vec2 size = own->rect().size();
  // Widths are shares of this size, so scale mode needs it positive; fill mode does not use it.
  if (_showingType == ForegroundShowingType::ShowByImageScale && size.x <= 0.0f) return;
  _size = size;
  _ready = true;
}

void PfUISlider::Start() {
  if (!_ready) return;
  if (_showingType == ForegroundShowingType::ShowByImageScale && _imgBackground->rectTransform())
    _imgBackground->rectTransform()->set_sizeDelta(_size);
  _Draw();
}

void PfUISlider::set_value(float v) {
  _value = std::clamp(v, 0.0f, 1.0f);
  _Draw();
}

void PfUISlider::_Draw() {
  for (tb::Image* img : {_imgForeground.Get(), _imgExtraForeground.Get()}) {
    if (!img) continue;
    // With a recorded width of 200, a value of 0.25 gives a width of 50; the height stays as
    // recorded.
    if (_showingType == ForegroundShowingType::ShowByImageFill)
      img->set_fillAmount(_value);
    else if (_ready && img->rectTransform())
      img->rectTransform()->set_sizeDelta({std::max(0.0f, _size.x * _value), _size.y});
  }
}
