// Two circles, left and right, pulse in turn with a glow, on unscaled time:
// the first pulse on the left after 0.5 s, then the sides alternate every 2 s.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "ui/TutorialBase.h"

class TutorialMoveShift : public TutorialBase {
 public:
  bool NextIsLeft() const { return _isLeft; }
  tb::Image* leftGlow() const { return _leftGlowing.Get(); }
  tb::Image* rightGlow() const { return _rightGlowing.Get(); }
  tb::Image* leftCircle() const { return _leftCircle.Get(); }
  bool IsPulsing() const { return _currentCircle.Get() != nullptr; }

  static void Describe(tb::Fields<TutorialMoveShift>& f);

 protected:
  void _MyAwake() override;
  void _MyStart() override { StartTutorial(); }
  void _MyUpdate() override;

 private:
  void _AdvancePulse(float dt);

  tb::Handle<tb::Image> _leftCircle, _rightCircle, _leftGlowing, _rightGlowing;
  tb::AnimationCurve _animCurve;
  bool _isLeft = true;
  float _remainedTime = 0.5f;
  float _timeElapsed = 0.0f;
  float _timeForEffect = 0.0f;
  float _effectDuration = 1.0f;
  tb::Handle<tb::Image> _currentCircle, _currentGlowing;
  tb::Vec3 _circleOriginalScale{1.0f};
};
