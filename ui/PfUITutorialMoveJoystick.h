// A hand that runs a polyline on the screen from its first to its last node,
// eased by a curve, pass after pass, until its total time is up or a press
// comes; then it reports its end and destroys itself.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/VectorTypes.h"
#include "ui/TutorialBase.h"

class PfUITutorialMoveJoystick : public TutorialBase {
 public:
  tb::Callback<> OnTutorialFinished;

  void StartTutorial() override;

  float DurationOneway() const { return _durationOneway; }
  void set_DurationOneway(float v) {
    if (v > 0.0f) _durationOneway = v;
  }
  float TotalDuration() const { return _totalDuration; }
  void set_TotalDuration(float v) {
    if (v > 0.0f) _totalDuration = v;
  }
  // The point at a distance along the path (its ends outside it).
  tb::Vec2 PointAtDistance(float d) const;
  float TotalLength() const { return _totalLength; }
  tb::Transform* hand() const { return _handRoot.Get(); }

  static void Describe(tb::Fields<PfUITutorialMoveJoystick>& f);

 protected:
  void _MyAwake() override;
  void _MyUpdate() override;

 private:
  void _Finish();

  tb::Handle<tb::Transform> _handRoot;
  tb::Handle<tb::Transform> _pathRoot;
  float _durationOneway = 2.0f;
  float _totalDuration = 6.0f;
  tb::AnimationCurve _curvePattern;
  std::vector<tb::Vec2> _nodes;
  std::vector<float> _accumulatedLength;
  float _totalLength = 0.0f;
  float _elapsed = 0.0f;
  bool _finished = false;
};
