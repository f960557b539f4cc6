// The swinging needle of the roulette result: it sweeps its local Z angle
// from the start to the end angle along a curve, and the zone it points at
// gives a coin multiplier from 2 to 5.
#pragma once

#include "engine/core/Callback.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/VectorTypes.h"
#include "engine/ui/RectTransform.h"

class PfUIChooseMultiplier : public tb::Component {
 public:
  // Raised every running frame with the needle's multiplier.
  tb::Callback<float> OnMultiplierChanged;

  void Start() override { StartSpin(); }
  void Update() override;

  void StartSpin();
  void StopSpin();
  void PauseSpin() { _pause = true; }
  void ResumeSpin() { _pause = false; }
  bool IsSpinning() const { return !_pause; }
  // Stops the needle where it is and gives its multiplier.
  float TakeSnapShot();
  float GetCurrentMultiplier() const;
  // The multiplier of a local Z angle as the engine reports it (0 to 360).
  float MultiplierOfAngle(float degrees) const;

  tb::RectTransform* needle() const { return _indicatorRotator.Get(); }

  static void Describe(tb::Fields<PfUIChooseMultiplier>& f);

 private:
  tb::Handle<tb::RectTransform> _indicatorRotator;
  float _durationForOneSpin = 1.0f;
  tb::AnimationCurve _curveSpeed = tb::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  tb::Vec2 _angleTotalRange{80.0f, -80.0f};
  float _angleRangeX2 = 26.0f;
  float _angleRangeX3 = -24.0f;
  float _angleRangeX4 = -63.0f;
  bool _pause = false;
  float _elapsed = 0.0f;
};
