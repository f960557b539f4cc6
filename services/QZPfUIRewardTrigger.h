// The play scene's strip of slide-in reward-ad offers: while Playing it waits
// 5 s, shows the current offer for 15 s (with its time bar), hides it for
// 30 s, then shows the next one, round and round. A click broadcasts the
// three-argument "EVENT_REWARD_TRIGGER" (main type, sub type, value), which
// the build task turns into a ticket or a rewarded video. An incomplete
// offer entry, or rewarded ads switched off, keeps the whole strip off.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "level/QZAutoHideButtonBase.h"
#include "managers/QZRewardElement.h"

class QZPfUIRewardTrigger : public tb::Component {
 public:
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;

  struct QZRewardADItemInfo {
    QZRewardMainType RewardMainType = QZRewardMainType::None;
    QZRewardSubType RewardSubType = QZRewardSubType::None;
    float RewardValue = 0.0f;  // computed, not set in the scene
    tb::Handle<QZAutoHideButtonBase> ButtonItem;

    static void Describe(tb::Fields<QZRewardADItemInfo>& f) {
      f.Add("RewardMainType", &QZRewardADItemInfo::RewardMainType)
          .Add("RewardSubType", &QZRewardADItemInfo::RewardSubType)
          .Add("ButtonItem", &QZRewardADItemInfo::ButtonItem);
    }
  };
  enum class QZTriggerStatus : std::int32_t { None = 0, InitialDelay = 1, Showing = 2, ShowingInterval = 3 };

  QZTriggerStatus TriggerStatus() const { return _triggerStatus; }
  int CurrentRewardADItemIndex() const { return _currentRewardADItemIndex; }
  // The record kept for `button`; null for a button not in the strip.
  const QZRewardADItemInfo* InfoOf(const QZAutoHideButtonBase* button) const;

  // Seconds for a booster, the coin pack of the current income level, else 0.
  static float _RewardValueOf(QZRewardMainType mainType);
  // "60 sec" for a booster, "12" for a coin pack, else "".
  static std::string _RewardValueToString(QZRewardMainType mainType, float value);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfUIRewardTrigger>& f) {
    f.Add("_initialDelay", &QZPfUIRewardTrigger::_initialDelay)
        .Add("_showingDuration", &QZPfUIRewardTrigger::_showingDuration)
        .Add("_showingInterval", &QZPfUIRewardTrigger::_showingInterval)
        .Add("_rewardADItems", &QZPfUIRewardTrigger::_rewardADItems);
  }

 private:
  void _OnButtonClicked(QZAutoHideButtonBase* button);
  void _Enter(QZTriggerStatus status);
  QZAutoHideButtonBase* _CurrentButton() const;
  void _ShowCurrent();
  void _HideCurrent();
  QZRewardADItemInfo* _FindInfo(const QZAutoHideButtonBase* button);

  float _initialDelay = 5.0f;
  float _showingDuration = 15.0f;
  float _showingInterval = 30.0f;
  std::vector<QZRewardADItemInfo> _rewardADItems;
  QZTriggerStatus _triggerStatus = QZTriggerStatus::None;
  float _elapsedTime = 0.0f;
  int _currentRewardADItemIndex = 0;
  std::vector<std::pair<tb::Handle<QZAutoHideButtonBase>, QZRewardADItemInfo>> _buttonInfoMap;
};
