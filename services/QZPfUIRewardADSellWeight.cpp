/*
 * Shows the multiplier as a label and a matching icon, runs the slider down with the countdown,
 * and passes the result of a close on to RewardTrigger when one is set.
 */
#include "services/QZPfUIRewardADSellWeight.h"

#include "engine/text/Format.h"
#include "services/QZRewardTrigger.h"

REGISTER_COMPONENT(QZPfUIRewardADSellWeight);

void QZPfUIRewardADSellWeight::_MyAwake() {
  if (!_textMultiplier || !_slider || !_objIconMoney3 || !_objIconMoney5 || !_objIconMoney10) return;
  // Goes through the override, so label and icons agree from the start.
  set_RewardValue(3.0f);
  Duration = 15.0f;
}

void QZPfUIRewardADSellWeight::set_RewardValue(float value) {
  QZPfUIRewardADBase::set_RewardValue(value);
  if (_textMultiplier) _textMultiplier->set_text(tb::Format("X{0}", value));
  const std::pair<tb::SceneObject*, float> icons[] = {
      {_objIconMoney3.Get(), 3.0f}, {_objIconMoney5.Get(), 5.0f}, {_objIconMoney10.Get(), 10.0f}};
  // A value other than 3, 5 or 10 hides all three icons.
  for (const auto& [icon, amount] : icons)
    if (icon) icon->SetActive(value == amount);
}

void QZPfUIRewardADSellWeight::_UpdateProgress(float progress) {
  if (_slider) _slider->set_value(1.0f - progress);
}

void QZPfUIRewardADSellWeight::_OnClosing(bool bClicked) {
  if (QZRewardTrigger* trigger = RewardTrigger.Get()) trigger->NotifyADSellWeightClosing(bClicked);
}
