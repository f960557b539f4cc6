// Moves its object to a destination along curves: a speed curve gives the
// share of the way, three offset curves bend the path, and the local angles
// may turn towards a target on the way. Placed on templates; its owner starts
// it, and it stops by itself on arrival unless told to go on.
#pragma once

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class AnimTranslate : public tb::Component {
 public:
  // The duration from the distance at _movePerSecond (0, an arrival at once,
  // for a speed of 0 or less); returns it.
  float StartTranslation(const tb::Vec3& posDestinationInWorld, bool applyAngle, const tb::Vec3& targetLocalEulerAngle);
  float StartTranslation(const tb::Vec3& posDestinationInWorld, float duration, bool applyAngle,
                         const tb::Vec3& targetLocalEulerAngle);
  void StopTranslation() { _started = false; }
  bool IsStarted() const { return _started; }

  void Update() override;

  bool translateOnce = true;

  static void Describe(tb::Fields<AnimTranslate>& f) {
    f.Add("_movePerSecond", &AnimTranslate::_movePerSecond)
        .Add("_speedVariation", &AnimTranslate::_speedVariation)
        .Add("_positionXVariation", &AnimTranslate::_positionXVariation)
        .Add("_positionYVariation", &AnimTranslate::_positionYVariation)
        .Add("_positionZVariation", &AnimTranslate::_positionZVariation)
        .Add("translateOnce", &AnimTranslate::translateOnce);
  }

 private:
  float _movePerSecond = 1.0f;
  // Without keys the share of the way grows linearly.
  tb::AnimationCurve _speedVariation;
  tb::AnimationCurve _positionXVariation, _positionYVariation, _positionZVariation;
  bool _started = false;
  float _totalTimeForMoving = 0.001f;
  float _timeElapsed = 0.0f;
  tb::Vec3 _startPos{0.0f}, _endPos{0.0f};
  bool _applyEulerAngle = false;
  tb::Vec3 _startEulerAngle{0.0f}, _endEulerAngle{0.0f};
};
