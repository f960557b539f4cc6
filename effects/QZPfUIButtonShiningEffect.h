// A light that sweeps across a masked button image, one sweep every period
// while started. The image button starts it when enabled and stops and
// resets it when disabled; it moves its light child with a tween.
#pragma once

#include "engine/anim/CurveFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class QZPfUIButtonShiningEffect : public tb::Component {
 public:
  void StartEffect() { _started = true; }
  // The light stops where it stands.
  void StopEffect();
  // The next sweep is due at once, from the left edge.
  void Reset();
  bool IsStarted() const { return _started; }

  const tb::Vec3& lightFrom() const { return _shiningLightFrom; }
  const tb::Vec3& lightTo() const { return _shiningLightTo; }
  const tb::Vec2& lightSize() const { return _shiningLightSize; }

  // Sizes and places the light; nothing without the light, a mask and the
  // button image on this object, or a light sprite with a texture of some height.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(tb::Fields<QZPfUIButtonShiningEffect>& f) {
    f.Add("_imgShiningLight", &QZPfUIButtonShiningEffect::_imgShiningLight)
        .Add("_beginAtAwake", &QZPfUIButtonShiningEffect::_beginAtAwake)
        .Add("_shiningEffectPeriod", &QZPfUIButtonShiningEffect::_shiningEffectPeriod)
        .Add("_shiningLightMoveDuration", &QZPfUIButtonShiningEffect::_shiningLightMoveDuration)
        .Add("_movingPattern", &QZPfUIButtonShiningEffect::_movingPattern);
  }

 private:
  tb::Transform* _Light() const;

  tb::Handle<tb::Image> _imgShiningLight;
  bool _beginAtAwake = true;
  float _shiningEffectPeriod = 1.0f;
  float _shiningLightMoveDuration = 1.0f;
  tb::AnimationCurve _movingPattern = tb::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  tb::Handle<tb::Image> _maskImage;
  tb::Vec2 _shiningLightSize{0.0f};
  tb::Vec3 _shiningLightFrom{0.0f};
  tb::Vec3 _shiningLightTo{0.0f};
  bool _started = false;
  float _remainedToNext = 0.0f;
};
