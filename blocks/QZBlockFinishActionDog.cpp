/*
 * Runs two things side by side once the first request sets _flagStarted: a coroutine that shrinks
 * the figure and calls back, and an Update loop that scales the speech bubble along a curve and
 * changes its text. They share only that flag, so the bubble is already moving during the shrink.
 */
#include "blocks/QZBlockFinishActionDog.h"

#include <algorithm>

#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Time.h"
#include "foundation/RandomGenerator.h"

REGISTER_COMPONENT(QZBlockFinishActionDog);

void QZBlockFinishActionDog::Awake() {
  if (!_rootForAll || !_chatCloud || !_textDialog || _dialogText.empty()) return;
  _originalChatCloudScale = _chatCloud->localScale();
  // The scale must be read before this line zeroes it, because every later bubble size is a
  // multiple of that reading.
  _SetChatCloudScale(0.0f);
  _Show(_rootForAll.Get(), false);
}

void QZBlockFinishActionDog::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                  OnComplete onComplete) {
  // The flag is set before the turn ends, so a second request during the turn calls back at once
  // and does not wait.
  if (_flagStarted) return _InvokeCompleteEvent(blockBuilder, onComplete);
  _flagStarted = true;
  _elapsed = kElapsedAtStart;
  _SetRandomText();
  StartRoutine(_CoroutineExecute(blockBuilder, std::move(onComplete)));
}

tb::Routine QZBlockFinishActionDog::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                      OnComplete onComplete) {
  _Show(_rootForAll.Get(), true);
  co_await _CoroutineShrinkBlock(blockBuilder, kDurationTurn);
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}

void QZBlockFinishActionDog::Update() {
  if (!_flagStarted) return;
  _elapsed += tb::Time::deltaTime();
  _SetChatCloudScale(_curveChatCloudScalePattern.Evaluate(std::clamp(_elapsed / kPeriodChatShow, 0.0f, 1.0f)));
  if (!BlockTiming::Reached(_elapsed, kPeriodChatShow)) return;
  // Subtracting keeps the overshoot: 3.02 s becomes 0.02 s, so periods do not drift. A 7 s frame
  // leaves 4 s, and the next frame takes off another period.
  _elapsed -= kPeriodChatShow;
  _SetRandomText();
}

void QZBlockFinishActionDog::_SetChatCloudScale(float scale) {
  if (tb::Transform* cloud = _chatCloud.Get()) cloud->set_localScale(_originalChatCloudScale * scale);
}

void QZBlockFinishActionDog::_SetRandomText() {
  tb::Label3D* label = _textDialog.Get();
  if (!label || _dialogText.empty()) return;
  // The index stays in range only while GetRange leaves out its upper bound: three lines need 0 to
  // 2. The same line may come up twice running.
  label->text = _dialogText[static_cast<std::size_t>(
      RandomGenerator::Instance().GetRange(0, static_cast<int>(_dialogText.size())))];
}
