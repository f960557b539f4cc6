// The game's analytics entry point (AnalyticsWrapperBase::Instance()): the
// play-scene controller reports each level's start, clear and failure, which
// go to the progression analytics and to the publisher kit's root; the ad
// facade reports shown interstitials and paid rewarded videos (both ignored).
// The first wrapper lives for the run; a later copy destroys its own object.
#pragma once

#include <string>

#include "level/AnalyticsWrapperBase.h"
#include "managers/QZRewardElement.h"

class AnalyticsWrapper : public AnalyticsWrapperBase {
 public:
  // The registered wrapper (found in the scenes and initialised when none
  // is yet); null when there is none or it is not of this kind.
  static AnalyticsWrapper* Find();

  void AddLogEventLevelStart(int level, float value) override;
  void AddLogEventLevelComplete(int level, float value) override;
  void AddLogEventLevelFail(int level, int task, int failCount, float value) override;
  void AddLogEventADInterstitial() {}
  void AddLogEventADRewardVideo(QZRewardElement::QZRewardMainType /*mainType*/,
                                QZRewardElement::QZRewardSubType /*subType*/, float /*rewardValue*/) {}

  // The number's shortest text that reads back to it: 3 gives "3", 0.5 "0.5".
  static std::string NumberText(float value);

  void Awake() override;
  void OnApplicationPause(bool /*paused*/) override {}

 private:
  void _Initialize();
  bool _initialized = false;
};
