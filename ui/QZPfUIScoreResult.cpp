/*
 * Prepares and runs a money count-up. SetScoreResult stores the totals and resets the labels, so
 * it has to be called before CoroutineShowCoinAdding, which raises _currentMoney frame by frame
 * and rewrites both labels through _WriteLabels.
 */
#include "ui/QZPfUIScoreResult.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/UmbGlobal.h"
#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIScoreResult);

void QZPfUIScoreResult::Awake() {
  if (_textMoney && _textScore) _WriteLabels();
}

void QZPfUIScoreResult::SetScoreResult(float score, float money) {
  _score = score;
  _initialMoney = 0.0f;
  _currentMoney = 0.0f;
  _totalMoney = money;
  _WriteLabels();
}

void QZPfUIScoreResult::_WriteLabels() {
  // The fraction is cut, not rounded: 12.9 shows as 12.
  uisupport::SetText(_textScore.Get(), std::to_string(static_cast<long long>(std::trunc(_score))));
  uisupport::SetText(_textMoney.Get(), UmbGlobal::MoneyToString(_currentMoney));
}

namespace {

// The loop sound and the vibration of one count-up, stopped however it ends.
struct CountFeedback {
  CountFeedback() {
    Managers* hub = Managers::Instance();
    if (HapticManager* h = hub ? hub->Haptic() : nullptr) h->HapticLightStart(0.3f);
    if (AudioManager* a = hub ? hub->Audio() : nullptr) a->PlayLoopSfxWheelSpin();
  }
  ~CountFeedback() {
    Managers* hub = Managers::Instance();
    if (HapticManager* h = hub ? hub->Haptic() : nullptr) h->HapticLightStop();
    if (AudioManager* a = hub ? hub->Audio() : nullptr) a->StopLoopSfxWheelSpin();
  }
  CountFeedback(const CountFeedback&) = delete;
  CountFeedback& operator=(const CountFeedback&) = delete;
};

}  // namespace

tb::Routine QZPfUIScoreResult::CoroutineShowCoinAdding() {
  co_await tb::WaitSeconds(kDelay);
  // Created after the delay, so a count-up stopped while still waiting starts neither sound nor
  // vibration.
  CountFeedback feedback;
  float elapsed = 0.0f;
  for (;;) {
    co_await tb::EndOfFrame();
    elapsed += tb::Time::deltaTime();
    const float ratio = std::clamp(elapsed / kCountTime, 0.0f, 1.0f);
    // With 80 to add, 0.25 s into the count gives ratio 0.5 and shows 40.
    _currentMoney = _initialMoney + (_totalMoney - _initialMoney) * ratio;
    if (ratio >= 1.0f) break;
    _WriteLabels();
  }
  // Sets the exact total, free of rounding from the interpolation.
  _currentMoney = _totalMoney;
  _WriteLabels();
}
