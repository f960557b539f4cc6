/*
 * Animates an unlock percentage: ShowItemUnlocking restarts the clock, and Update blends linearly
 * from _from to _to, writing the text and the foreground fill until the duration is reached. Both
 * ends are read in every running frame, so a new target takes effect in mid-run.
 */
#include "ui/QZPfUIItemUnlocking.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIItemUnlocking);

void QZPfUIItemUnlocking::Describe(tb::Fields<QZPfUIItemUnlocking>& f) {
  using U = QZPfUIItemUnlocking;
  f.Add("_imgForeground", &U::_imgForeground)
      .Add("_imgBackground", &U::_imgBackground)
      .Add("_textTitle", &U::_textTitle)
      .Add("_textPercentage", &U::_textPercentage)
      .Add("_duration", &U::_duration);
}

void QZPfUIItemUnlocking::_ShowPercentage(float value) {
  char buf[32];
  // The value is a fraction: 0.25 shows as "25.0 %".
  std::snprintf(buf, sizeof buf, "%.1f %%", value * 100.0f);
  uisupport::SetText(_textPercentage.Get(), buf);
}

void QZPfUIItemUnlocking::set_From(float from) {
  _from = from;
  _ShowPercentage(from);
}

void QZPfUIItemUnlocking::set_TitleText(const std::string& title) {
  _titleText = title;
  uisupport::SetText(_textTitle.Get(), title);
}

bool QZPfUIItemUnlocking::ShowItemUnlocking() {
  _elapsed = 0.0f;
  _running = true;
  return true;
}

void QZPfUIItemUnlocking::SetUnlockItemSprite(std::shared_ptr<tb::Sprite> sprite) {
  if (tb::Image* i = _imgForeground.Get()) i->set_sprite(sprite);
  if (tb::Image* i = _imgBackground.Get()) i->set_sprite(sprite);
}

void QZPfUIItemUnlocking::Cleanup() {
  _running = false;
  _elapsed = _from = _to = 0.0f;
  _ShowPercentage(0.0f);
  set_TitleText("");
  if (tb::Image* i = _imgForeground.Get()) i->set_fillAmount(1.0f);
}

void QZPfUIItemUnlocking::Update() {
  if (!_running) return;
  _elapsed += tb::Time::deltaTime();
  // A zero or negative duration is replaced by 0.01, which avoids dividing by zero; the clamp
  // makes the last frame land on _to.
  const float t = std::clamp(_elapsed / (_duration > 0.0f ? _duration : 0.01f), 0.0f, 1.0f);
  // From 0.2 to 0.6 over 2 s, after 1 s: t is 0.5, the value 0.4, the fill 0.6 and the text "40.0
  // %".
  const float value = _from + (_to - _from) * t;
  if (tb::Image* i = _imgForeground.Get()) i->set_fillAmount(1.0f - value);
  _ShowPercentage(value);
  if (t >= 1.0f) _running = false;
}
