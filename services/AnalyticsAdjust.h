// Holder of an attribution SDK the game does not drive: every operation does
// nothing. Its event tokens are installation settings, empty here (no token is
// built in, and this build performs no attribution through it).
#pragma once

#include <string>

class AnalyticsAdjust {
 public:
  static AnalyticsAdjust& Instance();

  void Initialize() {}
  void TrackEvent(const std::string& /*key*/) {}
  void TrackEventInterstitial() {}
  void TrackEventReward() {}

  std::string _keyInterstitalVideo;
  std::string _keyRewardVideo;
};
