/*
 * Keeps a list of parts hidden until the first request, then shows them through their own
 * visibility switch and calls back before the request returns. _flagStarted limits the showing to
 * one time, while every request gets its callback.
 */
#include "blocks/QZBlockFinishActionKangaroo.h"

#include "blocks/QZPfBlockBuilderBase.h"

REGISTER_COMPONENT(QZBlockFinishActionKangaroo);

void QZBlockFinishActionKangaroo::Awake() {
  for (const auto& handle : _blockParts) {
    QZBlockPartBase* part = handle.Get();
    if (!part) break;
    // This holds even if the part's own Awake runs later, since that set-up, when it completes,
    // ends by applying the visibility stored here.
    if (part->IsVisible()) part->ShowPartByRender(false);
  }
}

void QZBlockFinishActionKangaroo::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                       OnComplete onComplete) {
  if (!_flagStarted) {
    _flagStarted = true;
    for (const auto& handle : _blockParts)
      if (QZBlockPartBase* part = handle.Get(); part && !part->IsVisible()) part->ShowPartByRender(true);
  }
  _InvokeCompleteEvent(blockBuilder, onComplete);
}

void QZBlockFinishActionKangaroo::SetAnimationSpeed(float speedByTap, float animationSpeedMultiplier) {
  // Parts not yet shown get the speed too, so they are in step when they appear.
  for (const auto& handle : _blockParts)
    if (QZBlockPartBase* part = handle.Get()) part->SetAnimationSpeed(speedByTap * animationSpeedMultiplier);
}
