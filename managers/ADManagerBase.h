// The game's ad facade, one of the hub's managers (Managers::Instance()->AD()).
// The build task, the controllers and the result screens call it; the ad
// services derive their managers from it and put one on the hub's object.
// This base loads and shows nothing: no ad is ever ready.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/IGameManager.h"
#include "managers/QZRewardElement.h"

class ADManagerBase : public tb::Component, public IGameManager {
 public:
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;
  // (success, complete, main type, sub type, value), called once per request.
  using RewardCallback = tb::Callback<bool, bool, QZRewardMainType, QZRewardSubType, float>;

  ManagerStatus status() const override { return _status; }
  // Advertising needs the main-thread dispatcher that the ad services bring;
  // without it the status stays Shutdown.
  void Initialize() override {}

  // Passes the request on unless the debug switches keep banners off; true.
  virtual bool ShowBanner(bool bShow);
  // Shows an interstitial when one is ready and the timing rules allow it.
  // Callers ignore the result.
  virtual bool ShowInterstitial() { return false; }
  virtual bool IsRewardLoaded() { return false; }
  // Shows a rewarded video and reports through `onComplete`; when none can be
  // shown it calls back at once with both flags false. Nothing for None.
  virtual bool ShowRewardVideo(const std::string& placeName, QZRewardMainType rewardMainType,
                               QZRewardSubType rewardSubType, float rewardValue, RewardCallback onComplete);

  // Interstitials and rewarded videos shown in this run (the automatic
  // player's report reads them).
  int InterstitialsShown() const { return _interstitialsShown; }
  int RewardVideosShown() const { return _rewardVideosShown; }

  // Seconds before the first automatic interstitial; the splash sets 0.
  float InterstitialInitialDelay() const { return _interstitialInitialDelay; }
  void set_InterstitialInitialDelay(float value) { _interstitialInitialDelay = value; }

 protected:
  virtual bool _ShowBanner(bool /*bShow*/) { return false; }

  ManagerStatus _status = ManagerStatus::Shutdown;
  float _interstitialInitialDelay = 0.0f;
  int _interstitialsShown = 0;
  int _rewardVideosShown = 0;
};
