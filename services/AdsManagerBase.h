// What the kit variant of the ad facade needs of the publisher kit's ads
// manager, which the kit's AdsManager implements beside its own base:
// interstitials, rewarded readiness and rewarded videos. Without a kit
// Instance() is null and the variant answers "not ready".
#pragma once

#include <functional>

class AdsManagerBase {
 public:
  virtual ~AdsManagerBase() = default;

  // The kit's ads manager: under the kit's root, else anywhere in the
  // loaded scenes; null for none. Valid for one call.
  static AdsManagerBase* Instance();

  // `onClosed` runs once when the interstitial closes or is refused; `delay`
  // −1 shows no overlay; `force` skips the kit's cooldown.
  virtual bool ShowInterstitial(std::function<void()> onClosed, float delay, bool force) = 0;
  virtual bool IsRewardedAdReady() = 0;
  // `onFinished(rewarded)` runs once, when the video closes or cannot show.
  virtual bool ShowRewarded(std::function<void(bool)> onFinished) = 0;
};
