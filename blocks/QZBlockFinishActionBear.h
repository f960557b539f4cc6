// The bear's finish scene: its honey appears, and on every event of the
// figure's animation a drip of honey runs (2 s at tap speed 1, shorter as
// the player taps). Runs once; the builder drives it.
#pragma once

#include "blocks/QZBlockFinishActionBase.h"
#include "engine/anim/CurveFields.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

class QZBlockFinishActionBear : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationHoneyLiquidScale = 2.0f;

  // Set-up, stopping at the first missing reference: the scene root and the
  // relay (bound to the drip handler), then the honey: its scale is taken
  // and the scene hidden.
  void Awake() override;
  void Update() override;

  // Shows the scene and calls back at once; a later request only calls back.
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  // The tap speed runs the drips and the honey's texture scroll.
  void SetAnimationSpeed(float speedByTap, float animationSpeedMultiplier) override;

  bool IsStarted() const { return _flagStarted; }
  bool IsDripping() const { return _flagBeginHoneyLiquid; }
  void _OnFireAnimationEvent();

  static void Describe(tb::Fields<QZBlockFinishActionBear>& f) {
    using B = QZBlockFinishActionBear;
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_rootForAll", &B::_rootForAll)
        .Required()
        .Add("_animReceiver", &B::_animReceiver)
        .Add("_honeyLiquid", &B::_honeyLiquid)
        .Required()
        .Add("_honeyLiquidSizePattern", &B::_honeyLiquidSizePattern)
        .Add("_materialAnimation", &B::_materialAnimation)
        .Add("_scaleHoneyLiquidEnd", &B::_scaleHoneyLiquidEnd);
  }

 private:
  tb::Handle<tb::Transform> _rootForAll;
  tb::Handle<tb::Transform> _animReceiver;  // the object of the animation event's relay
  tb::Handle<tb::Transform> _honeyLiquid;
  tb::AnimationCurve _honeyLiquidSizePattern = tb::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  tb::Handle<tb::Transform> _materialAnimation;  // the object of the honey's texture scroll
  tb::Vec3 _scaleHoneyLiquidBegin{1.0f};
  tb::Vec3 _scaleHoneyLiquidEnd{0.0f};
  float _tapSpeed = 1.0f;
  bool _flagStarted = false;
  bool _flagBeginHoneyLiquid = false;
  float _elapsed = 0.0f;
};
