// Base of the vendor stubs of the ad facade, which stand in for direct
// ad-network integrations that this build does not perform: everything
// reports ready and shown, and a rewarded video is answered as closed
// without reward in a later frame, so no screen waits for ever.
#pragma once

#include <string>

#include "services/ADManagerFacade.h"

class ADManagerVendorStub : public ADManagerFacade {
 protected:
  bool _InitializeAdvertizing() override { return true; }
  bool _IsBannerLoaded() override { return true; }
  bool _IsIntestitialLoaded() override { return true; }
  bool _IsRewardLoaded() override { return true; }
  bool _LoadBanner() override { return true; }
  bool _LoadIntestitial() override { return true; }
  bool _LoadReward() override { return true; }
  bool _ShowBanner(bool /*bShow*/) override { return true; }
  bool _ShowInterstitial() override { return true; }
  bool _ShowReward(const std::string& /*placeName*/) override {
    if (!_IsRewardLoaded()) return false;
    _ReportRewardClosedLater(false, false);
    return true;
  }
};
