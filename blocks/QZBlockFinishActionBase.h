// The short scene a finished figure plays: one component beside the figure
// builder on every figure template, found and started by the builder (its
// only driver) 1.0 s after the request. This base serves the figures
// without a scene of their own: it reports completion at once. The
// callback is the action's only report; the build task completes its level
// on it, so every run calls it once.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Euler.h"

class QZPfBlockBuilderBase;

class QZBlockFinishActionBase : public tb::Component {
 public:
  using OnComplete = tb::Callback<QZPfBlockBuilderBase*>;

  bool ApplyInShowroom = true;
  bool ApplyInShilouetteMode = false;

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  // The scene itself; the base calls onComplete(blockBuilder) at once.
  virtual void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete);
  virtual void Cleaup() {}
  virtual void StopFinishAction() {}
  virtual void SetAnimationSpeed(float /*speedByTap*/, float /*animationSpeedMultiplier*/) {}
  virtual void NotifyBlockShowingSilhouette(bool /*isSilhouette*/) {}

  // False in the showroom unless ApplyInShowroom, and in silhouette unless ApplyInShilouetteMode.
  bool CanExecuteFinishAction(bool inShowRoom, bool isSilhouette) const {
    return !(inShowRoom && !ApplyInShowroom) && !(isSilhouette && !ApplyInShilouetteMode);
  }

  // Waits `delay` seconds of game time (not at all for 0 or less, not even a
  // frame), then runs _ExecuteFinishAction. A builder destroyed during the
  // wait runs nothing.
  tb::Routine _CoroutineDelayExecuteFinishAction(tb::Handle<QZPfBlockBuilderBase> blockBuilder, bool executeInstantly,
                                                 OnComplete onComplete, float delay);
  // Starts the routine above on this component.
  void ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete,
                           float delayTime);
  void _InvokeCompleteEvent(QZPfBlockBuilderBase* blockBuilder, const OnComplete& onComplete) {
    if (onComplete) onComplete(blockBuilder);
  }

  // Turns and scales the whole figure to `targetAngle` and scale factor
  // `targetScale` over `duration` seconds of game time: the pose starts at
  // the figure's own within the starting call and blends linearly, per Euler
  // component, in each following frame. Y turns the shortest way (350 to 20
  // goes through 360, 30 degrees). A duration of 0 or less jumps to the end
  // pose at once. Ends early when the figure goes away.
  tb::Routine _CoroutineTransformBlock(tb::Handle<QZPfBlockBuilderBase> block, float duration, tb::Vec3 targetAngle,
                                       float targetScale);
  // Shows (activates) or hides a scene object; nothing for none.
  static void _Show(const tb::Transform* t, bool bShow) {
    if (t) t->object()->SetActive(bShow);
  }
  // The figure scenes' usual turn: over `duration` the figure keeps its
  // angles and shrinks to 0.8 of its current scale factor.
  tb::Routine _CoroutineShrinkBlock(tb::Handle<QZPfBlockBuilderBase> block, float duration);
  // The end angle that turns from `begin` to `target` the shortest way.
  static float _ShortestEndAngle(float begin, float target);

  static void Describe(tb::Fields<QZBlockFinishActionBase>& f) {
    f.Add("ApplyInShowroom", &QZBlockFinishActionBase::ApplyInShowroom)
        .Add("ApplyInShilouetteMode", &QZBlockFinishActionBase::ApplyInShilouetteMode);
  }
};
