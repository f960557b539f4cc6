/*
 * Stages a rescue scene by time alone: water, then the swimmer, then the help symbol, each shown
 * by a coroutine after its own wait. Awake hides the pieces and lets _water record the two water
 * transforms. An instant request skips the coroutine and shows everything before it returns.
 */
#include "blocks/QZBlockFinishActionShark.h"

#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZBlockFinishActionShark);

void QZBlockFinishActionShark::Awake() {
  // One missing reference stops the whole set-up: nothing is hidden and _setUp stays false, which
  // later keeps Rise from running without a Take.
  if (!_rootForAll || !_waterBody || !_waterSurface || !_character || !_helpSymbol) return;
  _water.Take(*_waterBody, *_waterSurface);
  _setUp = true;
  _Show(_rootForAll.Get(), false);
  // The swimmer and the symbol are hidden separately from the root, so showing the root when the
  // water starts does not reveal them early.
  _Show(_character.Get(), false);
  _Show(_helpSymbol.Get(), false);
}

void QZBlockFinishActionShark::OnDestroy() {
  FinishWater::Kill(_waterBody.Get(), _waterSurface.Get());
  tb::Kill(_character.Get());
}

void QZBlockFinishActionShark::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly,
                                                    OnComplete onComplete) {
  if (executeInstantly) {
    _Show(_rootForAll.Get(), true);
    _Show(_character.Get(), true);
    _Show(_helpSymbol.Get(), true);
    return _InvokeCompleteEvent(blockBuilder, onComplete);
  }
  StartRoutine(_CoroutineExecute(blockBuilder, std::move(onComplete)));
}

tb::Routine QZBlockFinishActionShark::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                        OnComplete onComplete) {
  co_await tb::WaitSeconds(kDelayWater - BlockTiming::kTolerance);
  _Show(_rootForAll.Get(), true);
  if (_setUp) _water.Rise(_waterBody.Get(), _waterSurface.Get());
  co_await tb::WaitSeconds(FinishWater::kDurationRise - BlockTiming::kTolerance);
  _Show(_character.Get(), true);
  // The waits add up: water at 0.5 s, swimmer at 0.5 + 2.0 = 2.5 s, symbol and callback at 2.5 +
  // 1.0 = 3.5 s, each less the tolerances taken off so far.
  co_await tb::WaitSeconds(kDelayHelp - BlockTiming::kTolerance);
  _Show(_helpSymbol.Get(), true);
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}
