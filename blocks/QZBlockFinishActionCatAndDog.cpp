/*
 * Plays a staged scene in one coroutine: shrink the figure, raise the water, then show the fish
 * and both rods. Awake hides the pieces and hands the two water transforms to _water, with _setUp
 * recording that it got that far. Cleaup and OnDestroy both end the water's motion.
 */
#include "blocks/QZBlockFinishActionCatAndDog.h"

#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"

REGISTER_COMPONENT(QZBlockFinishActionCatAndDog);

void QZBlockFinishActionCatAndDog::Awake() {
  if (!_rootForAll || !_rootForFish || !_fishingLodCat || !_fishingLodDog || !_waterBody || !_waterSurface) return;
  _Show(_fishingLodCat.Get(), false);
  _Show(_fishingLodDog.Get(), false);
  _water.Take(*_waterBody, *_waterSurface);
  _setUp = true;
  _Show(_rootForAll.Get(), false);
  _Show(_rootForFish.Get(), false);
}

void QZBlockFinishActionCatAndDog::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly,
                                                        OnComplete onComplete) {
  StartRoutine(_CoroutineExecute(blockBuilder, executeInstantly, std::move(onComplete)));
}

tb::Routine QZBlockFinishActionCatAndDog::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                            bool executeInstantly, OnComplete onComplete) {
  // The builder is kept as a handle across the waits and resolved again at the callback, not held
  // as a pointer.
  co_await _CoroutineShrinkBlock(blockBuilder, kDurationTurn);
  if (!executeInstantly) {
    co_await tb::WaitSeconds(kDelayWater - BlockTiming::kTolerance);
    _Show(_rootForAll.Get(), true);
    // Rise needs what Take recorded, so after an incomplete Awake the scene still plays and calls
    // back, but no water moves.
    if (_setUp) _water.Rise(_waterBody.Get(), _waterSurface.Get());
    co_await tb::WaitSeconds(FinishWater::kDurationRise - BlockTiming::kTolerance);
    _Show(_rootForFish.Get(), true);
    _Show(_fishingLodCat.Get(), true);
    _Show(_fishingLodDog.Get(), true);
  } else {
    _Show(_rootForAll.Get(), true);
  }
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}

void QZBlockFinishActionCatAndDog::Cleaup() {
  FinishWater::Kill(_waterBody.Get(), _waterSurface.Get());
  // Without this, a scene still waiting would go on to show its pieces and call back after the
  // clean-up.
  StopAllRoutines();
}
