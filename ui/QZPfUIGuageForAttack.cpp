/*
 * Keeps a draining tap count and a display timer, and shows both through one progress bar: the
 * count as its value, the timer as its alpha. IncreateTap adds to the count and restarts the
 * timer; Update runs both down.
 */
#include "ui/QZPfUIGuageForAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZPfUIGuageForAttack);

void QZPfUIGuageForAttack::Describe(tb::Fields<QZPfUIGuageForAttack>& f) {
  using G = QZPfUIGuageForAttack;
  f.Add("_guage", &G::_guage)
      .Add("_decreaseSpeed", &G::_decreaseSpeed)
      .Add("_maxTapCount", &G::_maxTapCount)
      .Add("_showingTime", &G::_showingTime);
}

void QZPfUIGuageForAttack::Awake() { _SetAlpha(0.0f); }

void QZPfUIGuageForAttack::_SetAlpha(float a) {
  _alpha = a;
  if (QZPfUIProgressBar* g = _guage.Get()) g->SetAlphaValue(a);
}

void QZPfUIGuageForAttack::Update() {
  if (!_enabled) return;
  const float dt = tb::Time::deltaTime();
  _currentTapCount = std::max(0.0f, _currentTapCount - _decreaseSpeed * dt);
  if (QZPfUIProgressBar* g = _guage.Get()) g->set_Value(std::clamp(_currentTapCount / _maxTapCount, 0.0f, 1.0f));
  _remainedTime -= dt;
  // Time past zero becomes the fade: at -0.5 s alpha is 0.75, at -2 s it is 0.
  if (_remainedTime <= 0.0f) _SetAlpha(1.0f - std::clamp(std::fabs(_remainedTime) * 0.5f, 0.0f, 1.0f));
}

void QZPfUIGuageForAttack::IncreateTap() {
  _remainedTime = _showingTime;
  _SetAlpha(1.0f);
  _currentTapCount += 1.0f;
  if (_currentTapCount < _maxTapCount) return;
  _SetAlpha(0.0f);
  if (OnFireAttack) OnFireAttack();
}

void QZPfUIGuageForAttack::SetEnabled(bool bEnable) {
  _enabled = bEnable;
  if (bEnable) return;
  // Far beyond the 2 s fade, so enabling the gauge again keeps it hidden until a tap.
  _remainedTime = -999.0f;
  _SetAlpha(0.0f);
}
