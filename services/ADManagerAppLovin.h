// A vendor stub of the ad facade standing in for a direct ad-mediation
// integration that this build does not perform: banners never load, the
// interstitial reports ready, and a rewarded video is answered as closed
// without reward. The SDK key and ad unit ids are installation settings
// (empty unless the scene sets them); nothing reads them.
#pragma once

#include <string>

#include "services/ADManagerFacade.h"

class ADManagerAppLovin : public ADManagerFacade {
 public:
  // A failed interstitial load: the next one after 2, 4, ... 64 s.
  void _OnInterstitialLoadFailed(const std::string& adID, int errorCode);
  int RetryAttemptInterstitial() const { return _retryAttemptInterstitial; }

  static void Describe(tb::Fields<ADManagerAppLovin>& f) {
    f.Inherit<ADManagerFacade>()
        .Add("_sdkKey", &ADManagerAppLovin::_sdkKey)
        .Add("_adUnitIdBanner", &ADManagerAppLovin::_adUnitIdBanner)
        .Add("_adUnitIdInterstitial", &ADManagerAppLovin::_adUnitIdInterstitial)
        .Add("_adUnitIdReward", &ADManagerAppLovin::_adUnitIdReward);
  }

 protected:
  bool _InitializeAdvertizing() override { return true; }
  bool _IsBannerLoaded() override { return _bannerLoaded; }
  bool _IsIntestitialLoaded() override { return true; }
  bool _IsRewardLoaded() override { return true; }
  bool _LoadBanner() override { return false; }
  bool _LoadIntestitial() override { return true; }
  bool _LoadReward() override { return false; }
  bool _ShowBanner(bool /*bShow*/) override { return _IsBannerLoaded(); }
  bool _ShowInterstitial() override { return _IsIntestitialLoaded(); }
  bool _ShowReward(const std::string& placeName) override;

  int _retryAttemptInterstitial = 0;
  bool _bannerLoaded = false;
  bool _rewardSuccess = false;
  std::string _sdkKey;
  std::string _adUnitIdBanner;
  std::string _adUnitIdInterstitial;
  std::string _adUnitIdReward;
};
