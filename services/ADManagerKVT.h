// The ad facade's variant over the publisher kit's ads manager: the kit owns
// readiness, loading, its own cooldown and the display. Every interstitial
// request that passes the facade's rules counts as shown (the kit may still
// refuse it), and a rewarded close comes back as (rewarded, rewarded); a video
// the kit refuses at once counts as not shown.
// Without the kit nothing is ready and requests are answered (false, false).
#pragma once

#include "services/ADManagerFacade.h"

class ADManagerKVT : public ADManagerFacade {
 protected:
  bool _InitializeAdvertizing() override { return true; }
  bool _IsBannerLoaded() override { return true; }
  bool _IsIntestitialLoaded() override { return true; }
  bool _IsRewardLoaded() override;
  bool _LoadBanner() override { return true; }
  bool _LoadIntestitial() override { return true; }
  bool _LoadReward() override { return true; }
  bool _ShowBanner(bool /*bShow*/) override { return true; }
  bool _ShowInterstitial() override;
  bool _ShowReward(const std::string& placeName) override;
};
