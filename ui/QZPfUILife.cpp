/*
 * Two counters drive the fade: one measures the time since SetValue, the other starts adding once
 * that exceeds _timeForFadeout and sets the alpha. SetValue clears both and makes the bar fully
 * opaque again, even when the value is the same.
 */
#include "ui/QZPfUILife.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZPfUILife);

void QZPfUILife::Describe(tb::Fields<QZPfUILife>& f) {
  f.Add("_progressBar", &QZPfUILife::_progressBar)
      .Add("_fadeOut", &QZPfUILife::_fadeOut)
      .Add("_timeForFadeout", &QZPfUILife::_timeForFadeout)
      .Add("_fadeoutTime", &QZPfUILife::_fadeoutTime);
}

void QZPfUILife::Awake() {
  if (QZPfUIProgressBar* bar = _progressBar.Get()) bar->set_ShowCustomText(true);
}

void QZPfUILife::SetValue(float value) {
  if (QZPfUIProgressBar* bar = _progressBar.Get()) bar->set_Value(value);
  _SetAlphaValue(1.0f);
  _elapsedFromLastValueChanged = 0.0f;
  _elapsedFromFadeoutBegin = 0.0f;
}

// Leaves the counters alone, so once the fade has begun the next Update overwrites this alpha.
void QZPfUILife::SetTransparent(float alpha) { _SetAlphaValue(std::clamp(alpha, 0.0f, 1.0f)); }

void QZPfUILife::_SetAlphaValue(float alpha) {
  _alpha = alpha;
  if (QZPfUIProgressBar* bar = _progressBar.Get()) bar->SetAlphaValue(alpha);
}

void QZPfUILife::SetCustomText(const std::string& text) {
  if (QZPfUIProgressBar* bar = _progressBar.Get()) bar->SetCustomText(text);
}

void QZPfUILife::SetPositionInWorld(const tb::Vec3& point) {
  if (QZPfUIProgressBar* bar = _progressBar.Get())
    bar->SetPosition(MyHelper::WorldToCanvasPoint(point, bar->transform()));
}

void QZPfUILife::Update() {
  if (!_fadeOut) return;
  const float dt = tb::Time::deltaTime();
  _elapsedFromLastValueChanged += dt;
  if (_elapsedFromLastValueChanged <= _timeForFadeout) return;
  _elapsedFromFadeoutBegin += dt;
  // With a wait of 2 s and a fade of 1 s, alpha is about 0.5 at 2.5 s and reaches 0 at about 3 s,
  // where it is held until the next SetValue.
  _SetAlphaValue(1.0f -
                 std::clamp(_elapsedFromFadeoutBegin / (_fadeoutTime > 0.0f ? _fadeoutTime : 0.01f), 0.0f, 1.0f));
}
