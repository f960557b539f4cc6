// Moves one bone (any transform) from its rest pose by a keyed offset along
// a curve: a rest, then a run, looped or once. Placed on templates (the
// runner hero keeps a list); starts by itself when told to.
#pragma once

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"

class QZSimpleBoneAnimation : public tb::Component {
 public:
  struct QZTransformKey {
    bool usePosition = false;
    tb::Vec3 localPosition{0.0f};
    bool useRotation = false;
    tb::Vec3 localRotation{0.0f};  // Euler degrees
    bool useScale = false;
    tb::Vec3 localScale{0.0f};
    static void Describe(tb::Fields<QZTransformKey>& f) {
      f.Add("usePosition", &QZTransformKey::usePosition)
          .Add("localPosition", &QZTransformKey::localPosition)
          .Add("useRotation", &QZTransformKey::useRotation)
          .Add("localRotation", &QZTransformKey::localRotation)
          .Add("useScale", &QZTransformKey::useScale)
          .Add("localScale", &QZTransformKey::localScale);
    }
  };

  void StartBoneAnimation();
  void PauseBoneAnimation() { _started = false; }
  void ResumeBoneAnimation() { _started = true; }
  void StopBoneAnimation();
  // The bone at rest; running or not as before.
  void ResetBoneAnimation() { SetBoneTransform(0.0f); }
  // The pose at progress val (0..1) along the curve, which is kept to 0..1.
  void SetBoneTransform(float val);
  bool IsStarted() const { return _started; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZSimpleBoneAnimation>& f) {
    f.Add("_autoStart", &QZSimpleBoneAnimation::_autoStart)
        .Add("_loop", &QZSimpleBoneAnimation::_loop)
        .Add("_pauseTimePerEachLoop", &QZSimpleBoneAnimation::_pauseTimePerEachLoop)
        .Add("_bone", &QZSimpleBoneAnimation::_bone)
        .Add("_duration", &QZSimpleBoneAnimation::_duration)
        .Add("_transformKey", &QZSimpleBoneAnimation::_transformKey)
        .Add("_transformPattern", &QZSimpleBoneAnimation::_transformPattern);
  }

 private:
  bool _autoStart = false;
  bool _loop = false;
  float _pauseTimePerEachLoop = 0.3f;
  tb::Handle<tb::Transform> _bone;
  float _duration = 0.3f;
  QZTransformKey _transformKey;
  tb::AnimationCurve _transformPattern = tb::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  QZTransformKey _originalTransform;
  float _elapsed = 0.0f;
  float _elapsedForLoop = 0.0f;
  bool _started = false;
};
