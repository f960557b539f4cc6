/*
 * Runs a timed cycle over the strip's offers while the game is Playing. Awake checks the entries,
 * hooks up their buttons and arms the state machine; Update then adds up frame time and moves
 * between waiting, showing and hiding. _rewardADItems gives the order and the current button,
 * while _buttonInfoMap holds copies of the entries, and those copies supply the values for labels
 * and clicks.
 */
#include "services/QZPfUIRewardTrigger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "foundation/UmbNumberBalancing.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(QZPfUIRewardTrigger);

namespace {

// Counts as level 1 while there is no Managers instance or no archive.
int CurrentIncomeLevel() {
  Managers* hub = Managers::Instance();
  ArchiveManager* archive = hub ? hub->Archive() : nullptr;
  return archive ? archive->Items().UpgradeLevelIncome : 1;
}

}  // namespace

float QZPfUIRewardTrigger::_RewardValueOf(QZRewardMainType mainType) {
  switch (mainType) {
    case QZRewardMainType::BoosterAutoClick:
    case QZRewardMainType::BoosterSpeedUp:
      return 60.0f;
    case QZRewardMainType::CoinPack:
      return UmbNumberBalancing::GetRewardADCoinPackAmount(CurrentIncomeLevel());
    default:
      return 0.0f;
  }
}

std::string QZPfUIRewardTrigger::_RewardValueToString(QZRewardMainType mainType, float value) {
  switch (mainType) {
    case QZRewardMainType::BoosterAutoClick:
    case QZRewardMainType::BoosterSpeedUp:
      return std::to_string(static_cast<long long>(value)) + " sec";
    case QZRewardMainType::CoinPack:
      // The cast cuts the fraction off, so 12.9 reads "12".
      return std::to_string(static_cast<long long>(value));
    default:
      return "";
  }
}

void QZPfUIRewardTrigger::Awake() {
  _initialDelay = std::clamp(_initialDelay, 0.0f, 100.0f);
  _showingDuration = std::clamp(_showingDuration, 0.0f, 60.0f);
  _showingInterval = std::clamp(_showingInterval, 0.0f, 600.0f);
  if (_rewardADItems.empty()) return;
  // The status is set only after this loop, so an early return leaves it at None and Update idle.
  for (QZRewardADItemInfo& item : _rewardADItems) {
    // One incomplete entry keeps the whole strip off.
    if (item.RewardMainType == QZRewardMainType::None || !item.ButtonItem) return;
    item.ButtonItem->OnButtonClicked =
        tb::Callback<QZAutoHideButtonBase*>(this, [this](QZAutoHideButtonBase* b) { _OnButtonClicked(b); });
    item.RewardValue = _RewardValueOf(item.RewardMainType);
    // Copied once the value is filled in; later changes of the value go to this copy alone.
    _buttonInfoMap.emplace_back(item.ButtonItem, item);
  }
  const bool off = Define::DebugADVideoCaptureMode || Define::DebugIgnoreAdvertisementReward;
  _triggerStatus = off ? QZTriggerStatus::None : QZTriggerStatus::InitialDelay;
  _elapsedTime = 0.0f;
}

void QZPfUIRewardTrigger::Start() {
  for (auto& [button, info] : _buttonInfoMap)
    if (button) button->SetButtonDescription2(_RewardValueToString(info.RewardMainType, info.RewardValue));
}

// The null check keeps a null argument from matching an entry whose handle gives null.
const QZPfUIRewardTrigger::QZRewardADItemInfo* QZPfUIRewardTrigger::InfoOf(const QZAutoHideButtonBase* button) const {
  for (const auto& [key, info] : _buttonInfoMap)
    if (button && key.Get() == button) return &info;
  return nullptr;
}

// Casting const away is valid because this method is not const, so the records it reaches are
// mutable.
QZPfUIRewardTrigger::QZRewardADItemInfo* QZPfUIRewardTrigger::_FindInfo(const QZAutoHideButtonBase* button) {
  return const_cast<QZRewardADItemInfo*>(InfoOf(button));
}

void QZPfUIRewardTrigger::Update() {
  // Outside Playing the clock stands still and later goes on from where it was.
  if (_rewardADItems.empty() || GameState::gameState != GameState::State::Playing) return;
  const float delta = tb::Time::deltaTime();
  switch (_triggerStatus) {
    case QZTriggerStatus::None:
      return;
    case QZTriggerStatus::InitialDelay:
      _elapsedTime += delta;
      if (_elapsedTime >= _initialDelay) {
        _Enter(QZTriggerStatus::Showing);
        _ShowCurrent();
      }
      return;
    case QZTriggerStatus::Showing:
      _elapsedTime += delta;
      // Updated before the end check, so the button also gets the last step of its showing.
      if (QZAutoHideButtonBase* button = _CurrentButton()) button->SetRemainedTime(_elapsedTime, _showingDuration);
      if (_elapsedTime >= _showingDuration) {
        _Enter(QZTriggerStatus::ShowingInterval);
        _HideCurrent();
      }
      return;
    case QZTriggerStatus::ShowingInterval:
      _elapsedTime += delta;
      if (_elapsedTime >= _showingInterval) {
        _Enter(QZTriggerStatus::Showing);
        // The index moves on only here, so _HideCurrent still found the button that was shown.
        // With three offers it runs 0, 1, 2, 0.
        _currentRewardADItemIndex = (_currentRewardADItemIndex + 1) % static_cast<int>(_rewardADItems.size());
        _ShowCurrent();
      }
      return;
  }
}

void QZPfUIRewardTrigger::_Enter(QZTriggerStatus status) {
  _triggerStatus = status;
  // Time beyond the limit is dropped: a 15 s showing that ends at 15.02 s is still followed by a
  // full 30 s interval.
  _elapsedTime = 0.0f;
}

QZAutoHideButtonBase* QZPfUIRewardTrigger::_CurrentButton() const {
  if (_currentRewardADItemIndex < 0 || _currentRewardADItemIndex >= static_cast<int>(_rewardADItems.size()))
    return nullptr;
  return _rewardADItems[static_cast<std::size_t>(_currentRewardADItemIndex)].ButtonItem.Get();
}

void QZPfUIRewardTrigger::_ShowCurrent() {
  QZAutoHideButtonBase* button = _CurrentButton();
  if (!button) return;
  // The coin pack follows the player's income level at each showing.
  QZRewardADItemInfo* info = _FindInfo(button);
  // Other offers keep the value and label they got at startup.
  if (info && info->RewardMainType == QZRewardMainType::CoinPack) {
    info->RewardValue = _RewardValueOf(QZRewardMainType::CoinPack);
    button->SetButtonDescription2(_RewardValueToString(info->RewardMainType, info->RewardValue));
  }
  button->Show();
}

void QZPfUIRewardTrigger::_HideCurrent() {
  if (QZAutoHideButtonBase* button = _CurrentButton()) button->Hide();
}

void QZPfUIRewardTrigger::_OnButtonClicked(QZAutoHideButtonBase* button) {
  // Reads the same record as the label, so a coin pack is broadcast with the amount computed at
  // its latest showing.
  const QZRewardADItemInfo* info = InfoOf(button);
  if (!info) return;
  Messenger<QZRewardMainType, QZRewardSubType, float>::Broadcast(GameEvent::EVENT_REWARD_TRIGGER, info->RewardMainType,
                                                                 info->RewardSubType, info->RewardValue);
}
