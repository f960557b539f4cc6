// The singer's finish scene: its stage props appear, the figure turns and
// shrinks over 0.5 s, and the callback comes then. Runs once; the builder
// drives it.
#pragma once

#include "blocks/QZBlockFinishActionBase.h"

class BlockFinishActionSinger : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationTurn = 0.5f;

  void Awake() override { _Show(_rootForAll.Get(), false); }
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;

  static void Describe(tb::Fields<BlockFinishActionSinger>& f) {
    f.Inherit<QZBlockFinishActionBase>().Add("_rootForAll", &BlockFinishActionSinger::_rootForAll);
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, OnComplete onComplete);

  tb::Handle<tb::Transform> _rootForAll;
  bool _flagStarted = false;
};
