/*
 * Plays a scripted ad: loads are answered through the dispatcher, and a show pauses the game until
 * a routine closes it through the facade's hooks. _showing guards the whole cycle, refusing a
 * second ad and letting _EndPause release the pause only once. If no routine can run, or the
 * object is disabled midway, the pause is still released and a waiting requester answered.
 */
#include "services/ADManagerStandIn.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(ADManagerStandIn);

namespace {

constexpr const char* kPauseOwner = "ADManagerStandIn";

}  // namespace

void ADManagerStandIn::_AnswerLoad(bool& ready, void (ADManagerFacade::*loaded)(), void (ADManagerFacade::*failed)()) {
  if (loadAnswer == LoadAnswer::Silent) return;
  const bool succeeds = loadAnswer == LoadAnswer::Loaded;
  // The captured reference points at a member of this object, so the callback is bound to this as
  // its owner.
  _Post(tb::Callback<>(this, [this, &ready, succeeds, loaded, failed] {
    if (succeeds) ready = true;
    (this->*(succeeds ? loaded : failed))();
  }));
}

bool ADManagerStandIn::_LoadIntestitial() {
  ++interstitialLoadRequests;
  // The facade's hooks are protected, so their addresses must be taken through the derived class.
  _AnswerLoad(interstitialReady, &ADManagerStandIn::_OnBaseInterstitalLoaded,
              &ADManagerStandIn::_OnBaseInterstitalLoadFailed);
  return true;
}

bool ADManagerStandIn::_LoadReward() {
  ++rewardLoadRequests;
  _AnswerLoad(rewardReady, &ADManagerStandIn::_OnBaseRewardLoaded, &ADManagerStandIn::_OnBaseRewardLoadFailed);
  return true;
}

bool ADManagerStandIn::_ShowInterstitial() {
  if (displayFails || _showing) return false;
  // Cleared before showing, because an immediate close can reload and set it again within _ShowAd.
  interstitialReady = false;
  _ShowAd(false);
  return true;
}

bool ADManagerStandIn::_ShowReward(const std::string& placeName) {
  if (displayFails || _showing) return false;
  rewardReady = false;
  lastPlacement = placeName;
  _ShowAd(true);
  return true;
}

void ADManagerStandIn::_ShowAd(bool isReward) {
  _showing = true;
  tb::Time::Pause(kPauseOwner);
  if (!isActiveAndEnabled() || !StartRoutine(_CoroutineShowing(isReward))) {
    // No frame loop to close it later: close at once.
    _EndPause();
    if (isReward)
      _OnBaseRewardAdClosed(rewarded, rewarded);
    else
      _OnBaseInterstitialClosed();
  }
}

tb::Routine ADManagerStandIn::_CoroutineShowing(bool isReward) {
  // The game is paused during the ad, so the wait has to count real time.
  co_await tb::WaitRealSeconds(adSeconds);
  // The pause ends before the close is reported, so a requester's callback runs unpaused and can
  // show another ad.
  _EndPause();
  if (isReward) {
    if (rewarded) ++rewardsWatched;
    _OnBaseRewardAdClosed(rewarded, rewarded);
  } else {
    _OnBaseInterstitialClosed();
  }
}

void ADManagerStandIn::_EndPause() {
  if (!_showing) return;
  _showing = false;
  tb::Time::Resume(kPauseOwner);
}

void ADManagerStandIn::OnDisable() {
  // The showing routine may die with the object: never leave the game paused
  // or a requester waiting (a later close finds no request and pays nothing).
  if (!_showing) return;
  _EndPause();
  _InvokeCompleteRewardAD(false, false);
}
