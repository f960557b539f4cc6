/*
 * One routine runs the whole scene: the shared shrink, then a loop that drives the pot's growth
 * and the figure's move from the same progress value, then the callback. The started flag is not
 * cleared by stopping, so a later request only reports.
 */
#include "blocks/QZBlockFinishActionBeeAndButterfly.h"

#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(QZBlockFinishActionBeeAndButterfly);

void QZBlockFinishActionBeeAndButterfly::Awake() {
  if (!_pot) return;
  // Kept as the full size that the growth multiplies.
  _originalScalePot = _pot->localScale();
  _pot->object()->SetActive(false);
}

void QZBlockFinishActionBeeAndButterfly::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder,
                                                              bool /*executeInstantly*/, OnComplete onComplete) {
  if (_flagStarted) return _InvokeCompleteEvent(blockBuilder, onComplete);
  _flagStarted = true;
  StartRoutine(_CoroutineExecute(blockBuilder, std::move(onComplete)));
}

// Without a landing point the figure stays where it is; without a pot
// nothing grows; the callback comes either way.
tb::Routine QZBlockFinishActionBeeAndButterfly::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                                  OnComplete onComplete) {
  co_await _CoroutineShrinkBlock(blockBuilder, kDurationTurn);
  if (tb::Transform* pot = _pot.Get()) {
    pot->object()->SetActive(true);
    // Set in the same step as the activation, so the pot is not seen at full size first.
    pot->set_localScale(tb::Vec3(0.0f));
  }
  const bool moves = blockBuilder && _posBlock;
  const tb::Vec3 begin = blockBuilder ? blockBuilder->Position() : tb::Vec3(0.0f);
  // The landing point is read once, so moving it later does not change the path.
  const tb::Vec3 end = moves ? _posBlock->position() : begin;
  float elapsed = 0.0f;
  for (;;) {
    const float t = BlockTiming::Progress(elapsed, kDurationMove);
    // Both handles are read again in each pass, as either object may go away between frames; the
    // timing runs on regardless.
    if (tb::Transform* pot = _pot.Get()) pot->set_localScale(t * _originalScalePot);
    if (QZPfBlockBuilderBase* builder = blockBuilder.Get(); builder && moves)
      builder->SetPosition(begin + t * (end - begin));
    // Tested after the writes, so the last pass sets the exact end pose. At 0.75 s progress is
    // 0.5, halfway.
    if (t >= 1.0f) break;
    co_await tb::NextFrame();
    elapsed += tb::Time::deltaTime();
  }
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}
