// Schedules the timed reward-ad windows while Playing: two sell-weight
// offers 55 s apart (worth 3, 5 or 10 by how many were skipped in a row), a
// small popup 60 s after the second, and a big popup first at 10 s and then
// every 60 s. Each offer is announced with four arguments (window type, main
// type, sub type, value) on its own channel, EVENT_REWARD_WINDOW_TRIGGER, so
// it never meets the three-argument listeners of "EVENT_REWARD_TRIGGER".
// No scene of the game holds one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StateField.h"
#include "foundation/EventName.h"
#include "managers/QZRewardElement.h"

class QZRewardTrigger : public tb::Component {
 public:
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;
  using QZRewardWindowType = QZRewardElement::QZRewardWindowType;

  static constexpr EventName<QZRewardWindowType, QZRewardMainType, QZRewardSubType, float> EVENT_REWARD_WINDOW_TRIGGER{
      "EVENT_REWARD_WINDOW_TRIGGER"};
  static constexpr int _MaxSellWeightCount = 2;
  static constexpr float kMinimumPopupBigPeriod = 30.0f;

  // Sell-weight offers ignored in a row, shared by every trigger of the running engine.
  struct SharedCounts {
    int rewardSellSkipCount = 0;
  };
  static constexpr tb::StateField<&SharedCounts::rewardSellSkipCount> _rewardSellSkipCount{};
  // 3 for 0-2 skipped in a row, 5 for 3-5, 10 from 6 on.
  static float _GetSellWeightRewardValue();

  void NotifyADSellWeightClosing(bool isClicked) { _rewardSellSkipCount = isClicked ? 0 : _rewardSellSkipCount + 1; }
  void NotifyPopupSmallClosing(bool /*isClicked*/) {}
  void NotifyADGiftBoxClosing(bool /*isClicked*/) {
    _triggeredGiftBox = 0;
    _elapsedForGiftBox = 0.0f;
  }

  float PopupBigPeriod() const { return _PopupBigPeriod; }
  void set_PopupBigPeriod(float value) {
    _PopupBigPeriod = value < kMinimumPopupBigPeriod ? kMinimumPopupBigPeriod : value;
  }

  void Awake() override;
  void Update() override;

  static void Describe(tb::Fields<QZRewardTrigger>& f) {
    f.Add("_UseSellWeight", &QZRewardTrigger::_UseSellWeight)
        .Add("_SellWeightPeriod", &QZRewardTrigger::_SellWeightPeriod)
        .Add("_UsePopupSmall", &QZRewardTrigger::_UsePopupSmall)
        .Add("_PopupSmallPeriod", &QZRewardTrigger::_PopupSmallPeriod)
        .Add("_UsePopupBig", &QZRewardTrigger::_UsePopupBig)
        .Add("_PopupBigInitialTime", &QZRewardTrigger::_PopupBigInitialTime)
        .Add("_PopupBigPeriod", &QZRewardTrigger::_PopupBigPeriod)
        .Add("_UseGiftBox", &QZRewardTrigger::_UseGiftBox)
        .Add("_GiftBoxPeriod", &QZRewardTrigger::_GiftBoxPeriod);
  }

 private:
  void _Announce(QZRewardWindowType window, float value);
  void _RecalculateRewardForPopup();

  bool _UseSellWeight = true;
  float _SellWeightPeriod = 55.0f;
  bool _UsePopupSmall = true;
  float _PopupSmallPeriod = 60.0f;
  bool _UsePopupBig = true;
  float _PopupBigInitialTime = 10.0f;
  float _PopupBigPeriod = 60.0f;
  bool _UseGiftBox = true;
  float _GiftBoxPeriod = 60.0f;

  QZRewardWindowType _rewardWindowType = QZRewardWindowType::SellWeightWindow;
  QZRewardMainType _rewardMainType = QZRewardMainType::CoinPack;
  QZRewardSubType _rewardSubType = QZRewardSubType::None;
  float _rewardValue = 10.0f;
  float _elapsedForSellWight = 0.0f;
  float _elapsedForPopupSmall = 0.0f;
  float _elapsedForPopupBig = 0.0f;
  float _elapsedForGiftBox = 0.0f;
  int _triggeredSellWeight = 0;
  int _triggeredPopupSmall = 0;
  int _triggeredPopupBig = 0;
  int _triggeredGiftBox = 0;
  int _previousSellWeight = 0;
  std::vector<QZRewardMainType> _rewardMainTypes{QZRewardMainType::BoosterAutoClick};
};
