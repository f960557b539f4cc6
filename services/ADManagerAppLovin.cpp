/*
 * Retries a failed interstitial load after the facade's growing delay, and answers a rewarded
 * video with a later close that pays nothing.
 */
#include "services/ADManagerAppLovin.h"

REGISTER_COMPONENT(ADManagerAppLovin);

void ADManagerAppLovin::_OnInterstitialLoadFailed(const std::string& /*adID*/, int /*errorCode*/) {
  _InvokeDelay(_BackOff(_retryAttemptInterstitial), tb::Callback<>(this, [this] { _LoadIntestitial(); }));
}

bool ADManagerAppLovin::_ShowReward(const std::string& /*placeName*/) {
  if (!_IsRewardLoaded()) return false;
  _rewardSuccess = false;
  _ReportRewardClosedLater(_rewardSuccess, _rewardSuccess);
  return true;
}
