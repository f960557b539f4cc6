#include "services/ADManagerKVT.h"

#include "services/AdsManagerBase.h"

REGISTER_COMPONENT(ADManagerKVT);

bool ADManagerKVT::_IsRewardLoaded() {
  AdsManagerBase* kit = AdsManagerBase::Instance();
  return kit && kit->IsRewardedAdReady();
}

bool ADManagerKVT::_ShowInterstitial() {
  // The kit's answer is not used: a refusal still restarts the facade's spacing.
  if (AdsManagerBase* kit = AdsManagerBase::Instance()) kit->ShowInterstitial({}, -1.0f, false);
  return true;
}

bool ADManagerKVT::_ShowReward(const std::string& /*placeName*/) {
  if (!_IsRewardLoaded()) return false;
  AdsManagerBase::Instance()->ShowRewarded(
      tb::Callback<bool>(this, [this](bool rewarded) { _OnBaseRewardAdClosed(rewarded, rewarded); }));
  return true;
}
