#include "services/ADManagerKVT.h"

#include <memory>

#include "services/AdsManagerBase.h"

REGISTER_COMPONENT(ADManagerKVT);

bool ADManagerKVT::_IsRewardLoaded() {
  AdsManagerBase* kit = AdsManagerBase::Instance();
  return kit && kit->IsRewardedAdReady();
}

bool ADManagerKVT::_ShowInterstitial() {
  // The kit's answer is not used: a refusal still restarts the facade's spacing.
  if (AdsManagerBase* kit = AdsManagerBase::Instance()) kit->ShowInterstitial(nullptr, -1.0f, false);
  return true;
}

bool ADManagerKVT::_ShowReward(const std::string& /*placeName*/) {
  if (!_IsRewardLoaded()) return false;
  // Bound to this manager: a close after it is gone reaches nobody.
  const tb::Callback<bool> closed(this, [this](bool rewarded) { _OnBaseRewardAdClosed(rewarded, rewarded); });
  // The kit answers a refusal (a video or an interstitial already pending) at once with false: that is no
  // close of a shown video, so it must not push the interstitial timer back; the facade answers the requester.
  auto accepted = std::make_shared<bool>(false);
  *accepted = AdsManagerBase::Instance()->ShowRewarded([closed, accepted](bool rewarded) {
    if (*accepted) closed(rewarded);
  });
  return *accepted;
}
