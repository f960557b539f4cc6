// The ad facade's headless variant: an ad SDK scripted by its settings, for
// tests, the automatic player and the executable (no ad network is reached).
// Loads answer through the dispatcher in a later frame; a shown ad pauses the
// game (a pause hold) for `adSeconds` of real time, at least until the next
// frame, then closes: a rewarded video as watched to the end (`rewarded`) or
// closed early. It counts loads and watched videos (the facade counts shows).
#pragma once

#include <cstdint>
#include <string>

#include "services/ADManagerFacade.h"

class ADManagerStandIn : public ADManagerFacade {
 public:
  // How a load request is answered.
  enum class LoadAnswer : std::int32_t { Loaded = 0, Failed = 1, Silent = 2 };

  // The script.
  bool interstitialReady = true;
  bool rewardReady = true;
  LoadAnswer loadAnswer = LoadAnswer::Loaded;
  bool rewarded = true;
  bool displayFails = false;
  float adSeconds = 0.0f;

  // What happened.
  int rewardsWatched = 0;
  int interstitialLoadRequests = 0;
  int rewardLoadRequests = 0;
  std::string lastPlacement;

  // While a shown ad is on screen.
  bool IsShowingAd() const { return _showing; }

  void OnDisable() override;

  static void Describe(tb::Fields<ADManagerStandIn>& f) {
    f.Inherit<ADManagerFacade>()
        .Add("interstitialReady", &ADManagerStandIn::interstitialReady)
        .Add("rewardReady", &ADManagerStandIn::rewardReady)
        .Add("loadAnswer", &ADManagerStandIn::loadAnswer)
        .Add("rewarded", &ADManagerStandIn::rewarded)
        .Add("displayFails", &ADManagerStandIn::displayFails)
        .Add("adSeconds", &ADManagerStandIn::adSeconds);
  }

 protected:
  bool _IsBannerLoaded() override { return false; }
  bool _IsIntestitialLoaded() override { return interstitialReady; }
  bool _IsRewardLoaded() override { return rewardReady; }
  bool _LoadIntestitial() override;
  bool _LoadReward() override;
  bool _ShowInterstitial() override;
  bool _ShowReward(const std::string& placeName) override;

 private:
  // Answers a load of one format in a later frame, by the script.
  void _AnswerLoad(bool& ready, void (ADManagerFacade::*loaded)(), void (ADManagerFacade::*failed)());
  void _ShowAd(bool isReward);
  tb::Routine _CoroutineShowing(bool isReward);
  void _EndPause();

  bool _showing = false;
};
