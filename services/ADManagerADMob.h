// A vendor stub of the ad facade (see ADManagerVendorStub). Its ad unit ids
// are installation settings (empty unless the scene sets them); nothing
// reads them.
#pragma once

#include <string>

#include "services/ADManagerVendorStub.h"

class ADManagerADMob : public ADManagerVendorStub {
 public:
  static void Describe(tb::Fields<ADManagerADMob>& f) {
    f.Inherit<ADManagerFacade>()
        .Add("_interstitialUsePlayTime", &ADManagerADMob::_interstitialUsePlayTime)
        .Add("_interstitialMininumPlayTime", &ADManagerADMob::_interstitialMininumPlayTime)
        .Add("_admobIDBanner", &ADManagerADMob::_admobIDBanner)
        .Add("_admobIDInterstitial", &ADManagerADMob::_admobIDInterstitial)
        .Add("_admobIDReward", &ADManagerADMob::_admobIDReward);
  }

 protected:
  void _MyUpdate() override {}

  bool _interstitialUsePlayTime = false;
  float _interstitialMininumPlayTime = 20.0f;
  std::string _admobIDBanner;
  std::string _admobIDInterstitial;
  std::string _admobIDReward;
};
