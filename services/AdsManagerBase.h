// What the kit variant of the ad facade needs of the publisher kit's ads
// manager, which the kit implements on its root: interstitials, rewarded
// readiness and rewarded videos. Without a kit Instance() is null and the
// variant answers "not ready". The defaults here answer as a kit with no ad.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class AdsManagerBase : public tb::Component {
 public:
  // The kit's ads manager in the loaded scenes; null for none.
  static AdsManagerBase* Instance();

  // `onClosed` runs once when the interstitial closes or is refused; `delay`
  // −1 shows no overlay; `force` skips the kit's cooldown.
  virtual bool ShowInterstitial(tb::Callback<> onClosed, float /*delay*/, bool /*force*/) {
    onClosed();
    return false;
  }
  virtual bool IsRewardedAdReady() { return false; }
  // `onFinished(rewarded)` runs once, when the video closes or cannot show.
  virtual bool ShowRewarded(tb::Callback<bool> onFinished) {
    onFinished(false);
    return false;
  }
};
