// Destroys its object a fixed time after it is created, optionally shrinking
// it first. Placed on templates; runs by itself and cannot be stopped once
// its end has begun.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

class QZAutoDestroy : public tb::Component {
 public:
  float DestroyAfterSecond() const { return _destroyAfterSecond; }
  void set_DestroyAfterSecond(float s) { _destroyAfterSecond = s < 0.0f ? 0.0f : s; }
  bool UseScaleDownWhenDestroy() const { return _useScaleDownWhenDestroy; }
  void set_UseScaleDownWhenDestroy(bool v) { _useScaleDownWhenDestroy = v; }
  const tb::Vec3& ScaleDownScale() const { return _scaleDownScale; }
  void set_ScaleDownScale(const tb::Vec3& v) { _scaleDownScale = v; }
  float ScaleDownDuration() const { return _scaleDownDuration; }
  void set_ScaleDownDuration(float s) { _scaleDownDuration = s < 0.01f ? 0.01f : s; }
  bool IsDestroying() const { return _destroying; }

  void Update() override;
  void OnDestroy() override;

  static void Describe(tb::Fields<QZAutoDestroy>& f) {
    f.Add("_destroyAfterSecond", &QZAutoDestroy::_destroyAfterSecond)
        .Add("_useScaleDownWhenDestroy", &QZAutoDestroy::_useScaleDownWhenDestroy)
        .Add("_scaleDownScale", &QZAutoDestroy::_scaleDownScale)
        .Add("_scaleDownDuration", &QZAutoDestroy::_scaleDownDuration);
  }

 private:
  tb::Routine _CoroutineDestroy();

  float _destroyAfterSecond = 3.0f;
  bool _useScaleDownWhenDestroy = true;
  tb::Vec3 _scaleDownScale{0.0f};
  float _scaleDownDuration = 0.5f;
  float _elapsed = 0.0f;
  bool _destroying = false;
};
