/*
 * Drives the slider by time rather than by a tween. StartProgressEffect resets the circles and
 * stores the slider's range, then Update moves the value until the step ends and lights the next
 * circle.
 */
#include "ui/QZPfUIBattleModeProgress.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIBattleModeProgress);

void QZPfUIBattleModeProgress::Awake() {
  if (!_Ready()) return;
  for (int i = 0; i < kCircleCount && _circleGreens[i]; ++i) uisupport::SetActive(_circleGreens[i].Get(), i == 0);
}

void QZPfUIBattleModeProgress::StartProgressEffect(int beginIndex) {
  if (!_Ready() || beginIndex < 0 || beginIndex >= kCircleCount - 1) return;
  _beginIndex = beginIndex;
  for (int i = 0; i < kCircleCount; ++i) {
    tb::Image* c = _circleGreens[i].Get();
    if (!c) continue;
    uisupport::SetActive(c, i <= beginIndex);
    tb::Kill(c->transform());
    // A pulse killed halfway would leave its circle enlarged, so the scale is put back to 1.
    c->transform()->set_localScale(tb::Vec3(1.0f));
  }
  _elapsed = 0.0f;
  _started = true;
  // Each step covers 0.33 of the slider: beginIndex 1 runs from 0.33 to 0.66.
  _sliderBegin = static_cast<float>(beginIndex) * 0.33f;
  _sliderEnd = _sliderBegin + 0.33f;
}

void QZPfUIBattleModeProgress::Update() {
  if (!_started || !_slider) return;
  _elapsed += tb::Time::deltaTime();
  // The clamp lets a long last frame end on _sliderEnd.
  const float t = std::clamp(_elapsed / kDuration, 0.0f, 1.0f);
  _slider->set_value(_sliderBegin + t * (_sliderEnd - _sliderBegin));
  if (t < 1.0f) return;
  _started = false;
  if (tb::Image* reached = circle(_beginIndex + 1)) {
    uisupport::SetActive(reached, true);
    tb::Kill(reached->transform());
    // Two yoyo loops grow the circle to 1.2 and bring it back, 0.5 s in all.
    tb::DOScale(reached->transform(), 1.2f, 0.25f).SetLoops(2, tb::LoopType::Yoyo);
  }
}
