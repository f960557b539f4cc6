/*
 * Shows the stage props, waits for the base class's shrink and then reports completion. The flag
 * is set before the routine starts, so a repeated request reports at once and never plays the
 * scene twice.
 */
#include "blocks/BlockFinishActionSinger.h"

#include "blocks/QZPfBlockBuilderBase.h"

REGISTER_COMPONENT(BlockFinishActionSinger);

void BlockFinishActionSinger::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                   OnComplete onComplete) {
  if (_flagStarted) return _InvokeCompleteEvent(blockBuilder, onComplete);
  _flagStarted = true;
  StartRoutine(_CoroutineExecute(blockBuilder, std::move(onComplete)));
}

tb::Routine BlockFinishActionSinger::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                       OnComplete onComplete) {
  _Show(_rootForAll.Get(), true);
  co_await _CoroutineShrinkBlock(blockBuilder, kDurationTurn);
  // Read from the handle again after the wait, so a figure gone by then is passed as null.
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}
