/*
 * Times three kinds of offer with separate clocks and announces them through Messenger.
 * Sell-weight and small-popup offers take turns through _previousSellWeight: the first kind runs
 * until the count reaches 2, then the second runs and sets it back to 0. The big popup keeps its
 * own pace beside them.
 */
#include "services/QZRewardTrigger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/RandomGenerator.h"

REGISTER_COMPONENT(QZRewardTrigger);

float QZRewardTrigger::_GetSellWeightRewardValue() {
  if (_rewardSellSkipCount <= 2) return 3.0f;
  if (_rewardSellSkipCount <= 5) return 5.0f;
  return 10.0f;
}

void QZRewardTrigger::Awake() {
  // The scene's periods, within their settable range.
  for (float* period :
       {&_SellWeightPeriod, &_PopupSmallPeriod, &_PopupBigInitialTime, &_PopupBigPeriod, &_GiftBoxPeriod})
    *period = std::clamp(*period, 0.01f, 300.0f);
  // Comes after the clamp to apply the higher floor of the setter: a scene value of 5 becomes 30,
  // while 45 stays.
  set_PopupBigPeriod(_PopupBigPeriod);
}

void QZRewardTrigger::_Announce(QZRewardWindowType window, float value) {
  _rewardWindowType = window;
  Messenger<QZRewardWindowType, QZRewardMainType, QZRewardSubType, float>::Broadcast(
      EVENT_REWARD_WINDOW_TRIGGER, window, _rewardMainType, _rewardSubType, value);
}

void QZRewardTrigger::_RecalculateRewardForPopup() {
  // With no types to draw from, _rewardValue keeps its last value.
  if (_rewardMainTypes.empty()) return;
  const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(_rewardMainTypes.size()));
  if (_rewardMainTypes[static_cast<std::size_t>(index)] == QZRewardMainType::BoosterAutoClick) _rewardValue = 60.0f;
}

void QZRewardTrigger::Update() {
  // The clocks hold their values outside Playing, so a pause only delays an offer.
  if (GameState::gameState != GameState::State::Playing || Define::DebugADVideoCaptureMode) return;
  const float delta = tb::Time::deltaTime();
  if (_UseSellWeight && _previousSellWeight < _MaxSellWeightCount) {
    _elapsedForSellWight += delta;
    if (_elapsedForSellWight >= _SellWeightPeriod) {
      _Announce(QZRewardWindowType::SellWeightWindow, _GetSellWeightRewardValue());
      _elapsedForSellWight = 0.0f;
      ++_triggeredSellWeight;
      ++_previousSellWeight;
    }
  }
  // Reads the count that the block above may just have raised, so this clock starts in the same
  // update that announces the second sell-weight offer.
  if (_UsePopupSmall && _previousSellWeight >= _MaxSellWeightCount) {
    _elapsedForPopupSmall += delta;
    if (_elapsedForPopupSmall >= _PopupSmallPeriod) {
      _RecalculateRewardForPopup();
      _Announce(QZRewardWindowType::PopupSmallWindow, _rewardValue);
      _elapsedForPopupSmall = 0.0f;
      _previousSellWeight = 0;
      ++_triggeredPopupSmall;
    }
  }
  if (_UsePopupBig) {
    _elapsedForPopupBig += delta;
    const float threshold = _triggeredPopupBig == 0 ? _PopupBigInitialTime : _PopupBigPeriod;
    if (_elapsedForPopupBig >= threshold) {
      _RecalculateRewardForPopup();
      _Announce(QZRewardWindowType::PopupBigWindow, _rewardValue);
      _elapsedForPopupBig = 0.0f;
      ++_triggeredPopupBig;
    }
  }
}
