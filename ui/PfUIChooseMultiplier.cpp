#include "ui/PfUIChooseMultiplier.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/CurveFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PfUIChooseMultiplier);

void PfUIChooseMultiplier::Describe(tb::Fields<PfUIChooseMultiplier>& f) {
  using M = PfUIChooseMultiplier;
  f.Add("_indicatorRotator", &M::_indicatorRotator)
      .Add("_durationForOneSpin", &M::_durationForOneSpin)
      .Add("_curveSpeed", &M::_curveSpeed)
      .Add("_angleTotalRange", &M::_angleTotalRange)
      .Add("_angleRangeX2", &M::_angleRangeX2)
      .Add("_angleRangeX3", &M::_angleRangeX3)
      .Add("_angleRangeX4", &M::_angleRangeX4);
}

void PfUIChooseMultiplier::StartSpin() {
  _elapsed = 0.0f;
  _pause = false;
}

void PfUIChooseMultiplier::StopSpin() {
  _elapsed = 0.0f;
  _pause = true;
}

// The snapshot keeps the sweep where it stands, so a resume swings on from
// the angle the player saw instead of jumping back to the start.
float PfUIChooseMultiplier::TakeSnapShot() {
  _pause = true;
  return GetCurrentMultiplier();
}

void PfUIChooseMultiplier::Update() {
  if (_pause) return;
  _elapsed += tb::Time::deltaTime();
  tb::RectTransform* needle = _indicatorRotator.Get();
  if (needle) {
    const float duration = _durationForOneSpin > 0.0f ? _durationForOneSpin : 0.01f;
    const float t = std::clamp(_curveSpeed.Evaluate(_elapsed / duration), 0.0f, 1.0f);
    const float angle = _angleTotalRange.x + t * (_angleTotalRange.y - _angleTotalRange.x);
    tb::Vec3 e = needle->localEulerAngles();
    e.z = angle;
    needle->set_localEulerAngles(e);
  }
  if (OnMultiplierChanged) OnMultiplierChanged(GetCurrentMultiplier());
}

float PfUIChooseMultiplier::MultiplierOfAngle(float degrees) const {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 90.0f) a -= 360.0f;
  if (a > _angleRangeX2) return 2.0f;
  if (a > _angleRangeX3) return 3.0f;
  if (a > _angleRangeX4) return 4.0f;
  return 5.0f;
}

float PfUIChooseMultiplier::GetCurrentMultiplier() const {
  const tb::RectTransform* needle = _indicatorRotator.Get();
  return MultiplierOfAngle(needle ? needle->localEulerAngles().z : _angleTotalRange.x);
}
