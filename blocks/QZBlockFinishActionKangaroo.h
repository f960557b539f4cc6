// The kangaroo's finish scene: parts that only the finished figure has (its
// young in the pouch) appear, and the callback comes at once. Runs once;
// the listed parts follow the figure's animation speed. The builder drives it.
#pragma once

#include <vector>

#include "blocks/QZBlockFinishActionBase.h"
#include "blocks/QZBlockPartBase.h"

class QZBlockFinishActionKangaroo : public QZBlockFinishActionBase {
 public:
  // Hides the listed parts, up to the first empty entry.
  void Awake() override;
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  void SetAnimationSpeed(float speedByTap, float animationSpeedMultiplier) override;

  static void Describe(tb::Fields<QZBlockFinishActionKangaroo>& f) {
    f.Inherit<QZBlockFinishActionBase>().Add("_blockParts", &QZBlockFinishActionKangaroo::_blockParts);
  }

 private:
  std::vector<tb::Handle<QZBlockPartBase>> _blockParts;
  bool _flagStarted = false;
};
