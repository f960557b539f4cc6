// The bee and butterfly's finish scene: the figure turns and shrinks, then
// over 1.5 s a flower pot grows while the figure moves onto it, and the
// callback comes 2.0 s after the scene began. Runs once; cleaning up or
// stopping the figure stops it without a callback. The builder drives it.
#pragma once

#include "blocks/QZBlockFinishActionBase.h"
#include "engine/core/Transform.h"

class QZBlockFinishActionBeeAndButterfly : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationTurn = 0.5f;
  static constexpr float kDurationMove = 1.5f;

  // Set-up: the pot's scale is taken and the pot hidden (nothing without it).
  void Awake() override;
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  void Cleaup() override { StopAllRoutines(); }
  void StopFinishAction() override { StopAllRoutines(); }

  static void Describe(tb::Fields<QZBlockFinishActionBeeAndButterfly>& f) {
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_pot", &QZBlockFinishActionBeeAndButterfly::_pot)
        .Required()
        .Add("_posBlock", &QZBlockFinishActionBeeAndButterfly::_posBlock);
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, OnComplete onComplete);

  tb::Handle<tb::Transform> _pot;
  tb::Handle<tb::Transform> _posBlock;  // where the figure lands
  tb::Vec3 _originalScalePot{1.0f};
  bool _flagStarted = false;
};
