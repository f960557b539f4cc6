/*
 * Passes banner requests to an overridable hook unless a debug switch blocks them, and refuses
 * reward requests through their callback.
 */
#include "managers/ADManagerBase.h"

#include "foundation/Define.h"

REGISTER_COMPONENT(ADManagerBase);

bool ADManagerBase::ShowBanner(bool bShow) {
  if (!Define::DebugIgnoreAdvertisementBanner && !Define::DebugADVideoCaptureMode) _ShowBanner(bShow);
  return true;
}

bool ADManagerBase::ShowRewardVideo(const std::string& /*placeName*/, QZRewardMainType rewardMainType,
                                    QZRewardSubType rewardSubType, float rewardValue, RewardCallback onComplete) {
  // None returns before the callback, so onComplete never runs for it.
  if (rewardMainType == QZRewardMainType::None) return false;
  onComplete(false, false, rewardMainType, rewardSubType, rewardValue);
  return false;
}
