/*
 * Carries a finish action from request to callback: ExecuteFinishAction starts the delay routine,
 * which then calls the virtual _ExecuteFinishAction that the scenes override. Shrinking is a
 * transform to the figure's own angles, and the transform only prepares begin and end before
 * handing the blend to the builder.
 */
#include "blocks/QZBlockFinishActionBase.h"

#include <cmath>

#include "blocks/QZPfBlockBuilderBase.h"
#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(QZBlockFinishActionBase);

void QZBlockFinishActionBase::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                   OnComplete onComplete) {
  _InvokeCompleteEvent(blockBuilder, onComplete);
}

tb::Routine QZBlockFinishActionBase::_CoroutineDelayExecuteFinishAction(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                                        bool executeInstantly, OnComplete onComplete,
                                                                        float delay) {
  // Tells a builder that was null from the start, for which the action still runs, from one
  // destroyed during the wait, for which it does not.
  const bool given = static_cast<bool>(blockBuilder);
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  if (given && !blockBuilder) co_return;
  _ExecuteFinishAction(blockBuilder.Get(), executeInstantly, std::move(onComplete));
}

void QZBlockFinishActionBase::ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly,
                                                  OnComplete onComplete, float delayTime) {
  StartRoutine(_CoroutineDelayExecuteFinishAction(blockBuilder, executeInstantly, std::move(onComplete), delayTime));
}

tb::Routine QZBlockFinishActionBase::_CoroutineShrinkBlock(tb::Handle<QZPfBlockBuilderBase> block, float duration) {
  if (!block) co_return;
  // The factor is relative to the current one: 1.0 shrinks to 0.8, and a second run would reach
  // 0.64.
  co_await _CoroutineTransformBlock(block, duration, block->GetLocalEulerAngle(), block->GetScaleMultiplier() * 0.8f);
}

float QZBlockFinishActionBase::_ShortestEndAngle(float begin, float target) {
  // The remainder lies between -180 and 180. From 350 to 20 the difference -330 becomes 30, so the
  // end is 380; from 10 to 350 it becomes -20, so the end is -10.
  return begin + std::remainder(target - begin, 360.0f);
}

tb::Routine QZBlockFinishActionBase::_CoroutineTransformBlock(tb::Handle<QZPfBlockBuilderBase> block, float duration,
                                                              tb::Vec3 targetAngle, float targetScale) {
  if (!block) co_return;
  tb::Vec3 begin = block->GetLocalEulerAngle();
  begin.y = UmbGlobal::NormalizedAngle(begin.y);
  tb::Vec3 end = targetAngle;
  // Must follow the normalizing of begin.y, as the end is measured from it. X and z are not
  // wrapped and blend straight between the given values.
  end.y = _ShortestEndAngle(begin.y, end.y);
  co_await QZPfBlockBuilderBase::_CoroutineBlendPose(block, duration, begin, end, block->GetScaleMultiplier(),
                                                     targetScale);
}
