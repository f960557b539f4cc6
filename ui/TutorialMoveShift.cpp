/*
 * Alternates a pulse between a left and a right circle, each with its glow. _MyUpdate counts time
 * and switches sides, and _AdvancePulse animates the current side until its pulse is over. Both
 * use unscaled time, so holding game time does not slow the hint.
 */
#include "ui/TutorialMoveShift.h"

#include <algorithm>

#include "engine/anim/CurveFields.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(TutorialMoveShift);

void TutorialMoveShift::Describe(tb::Fields<TutorialMoveShift>& f) {
  using M = TutorialMoveShift;
  f.Inherit<TutorialBaseOf<TutorialOverlayBase>>()
      .Add("_leftCircle", &M::_leftCircle)
      .Add("_rightCircle", &M::_rightCircle)
      .Add("_leftGlowing", &M::_leftGlowing)
      .Add("_rightGlowing", &M::_rightGlowing)
      .Add("_animCurve", &M::_animCurve)
      .Add("_effectDuration", &M::_effectDuration);
}

void TutorialMoveShift::_MyAwake() {
  if (!_leftCircle || !_rightCircle || !_leftGlowing || !_rightGlowing) return;
  // The left circle's scale serves as the resting scale of both circles.
  _circleOriginalScale = _leftCircle->transform()->localScale();
}

void TutorialMoveShift::_AdvancePulse(float dt) {
  tb::Image* circle = _currentCircle.Get();
  tb::Image* glow = _currentGlowing.Get();
  if (!circle || !glow) return;
  _timeForEffect += dt;
  // The curve is read by seconds from 0 to 1 and then holds its end value: 1.4 reads as 1.
  const float a = _animCurve.Evaluate(std::clamp(_timeForEffect, 0.0f, 1.0f));
  glow->set_color(tb::Color(1.0f, 1.0f, 1.0f, a));
  // The circle never shrinks below half size: a curve value of 0.2 gives alpha 0.2 but scale 0.5.
  circle->transform()->set_localScale(std::max(a, 0.5f) * _circleOriginalScale);
  if (_timeForEffect <= 3.0f * _effectDuration) return;
  _timeForEffect = 0.0f;
  // Emptying the handles makes later calls return early until the next switch picks a side.
  _currentCircle = {};
  _currentGlowing = {};
}

void TutorialMoveShift::_MyUpdate() {
  const float dt = tb::Time::unscaledDeltaTime();
  _AdvancePulse(dt);
  _timeElapsed += dt;
  if (_timeElapsed < _remainedTime) return;
  // Here _isLeft is the side about to pulse. When true, the right side is put back to white and
  // resting scale, the left becomes current, and the flag flips for the switch 2 seconds later.
  tb::Image* restCircle = (_isLeft ? _rightCircle : _leftCircle).Get();
  tb::Image* restGlow = (_isLeft ? _rightGlowing : _leftGlowing).Get();
  if (restGlow) restGlow->set_color(tb::Color::white);
  if (restCircle) restCircle->transform()->set_localScale(_circleOriginalScale);
  _currentCircle = _isLeft ? _leftCircle : _rightCircle;
  _currentGlowing = _isLeft ? _leftGlowing : _rightGlowing;
  if (tb::Image* g = _currentGlowing.Get()) g->set_color(tb::Color::white);
  _timeForEffect = 0.0f;
  _isLeft = !_isLeft;
  _remainedTime = 2.0f;
  _timeElapsed = 0.0f;
}
