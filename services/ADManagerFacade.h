// The rules of the game's ad facade, behind the hub's ADManagerBase: when an
// interstitial may show (a start-up delay counted across runs in
// "qeldata_ad", an automatic one every 45 s of Playing time, at least 30 s
// between two, a push-back after each rewarded video), the 5 s load throttle
// and the 2^n load back-off, and the rewarded-video flow with its typed
// reward. It performs no advertising itself: a variant on the hub's object
// overrides the primitives below (each answers "nothing available" here).
//
// The rewarded callback is one-shot: it is moved out and cleared before it
// runs, so a close reported twice pays once, and a request made while one is
// still out is answered (false, false) at once instead of replacing it.
// Callers bind the callback to themselves (tb::Callback with an owner), so a
// requester destroyed meanwhile is never called.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "managers/ADManagerBase.h"
#include "services/ArchiveADStatus.h"

class MainThreadDispatcher;

class ADManagerFacade : public ADManagerBase {
 public:
  // Pushing back after a rewarded video keeps the next automatic
  // interstitial at least this far away (fixed, not the minimum spacing).
  static constexpr float kRewardPushBack = 30.0f;
  static constexpr int kMaxBackOffExponent = 6;

  // Needs the main-thread dispatcher on its own object; without one it logs
  // that once and the status stays Shutdown.
  void Initialize() override;
  bool InitializeAdvertizing();
  bool IsInitialized() const { return _bInitialized; }

  // The automatic period: `timerValue` when above 0, else 45.
  void SetInterstialADTimer(float timerValue);
  // True also when the timing rules refuse the request.
  bool ShowInterstitial() override;
  bool ShowRewardVideo(const std::string& placeName, QZRewardMainType rewardMainType, QZRewardSubType rewardSubType,
                       float rewardValue, RewardCallback onComplete) override;
  bool IsBannerLoaded() { return _IsBannerLoaded(); }
  bool IsInterstitalLoaded() { return _IsIntestitialLoaded(); }
  bool IsRewardLoaded() override { return _IsRewardLoaded(); }

  // Run-time state, for the variants' owners and tests.
  float ElapsedFromInterstitialShown() const { return _elapsedFromInterstitialShown; }
  int AttemptInterstitial() const { return _attemptInterstitial; }
  int AttemptReward() const { return _attemptReward; }
  bool HasRewardRequest() const { return _hasRewardRequest; }
  const ArchiveADStatus& archiveADStatus() const { return _archiveADStatus; }
  float InterstitialAutoPeriod() const { return _showInterstitalAutoPeriod; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(tb::Fields<ADManagerFacade>& f) {
    f.Add("_interstitialShowAutomatically", &ADManagerFacade::_interstitialShowAutomatically)
        .Add("_interstitialInitialDelay", &ADManagerFacade::_interstitialInitialDelay)
        .Add("_interstitialAutoMinimumPeriod", &ADManagerFacade::_interstitialAutoMinimumPeriod)
        .Add("_showInterstitalAutoPeriod", &ADManagerFacade::_showInterstitalAutoPeriod);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}

  // The primitives a variant overrides.
  virtual bool _InitializeAdvertizing() { return true; }
  virtual bool _IsBannerLoaded() { return false; }
  virtual bool _IsIntestitialLoaded() { return false; }
  virtual bool _IsRewardLoaded() { return false; }
  virtual bool _LoadBanner() { return false; }
  virtual bool _LoadIntestitial() { return false; }
  virtual bool _LoadReward() { return false; }
  virtual bool _ShowInterstitial() { return false; }
  virtual bool _ShowReward(const std::string& /*placeName*/) { return false; }
  // Calls the stored request's callback once and forgets it.
  virtual void _InvokeCompleteRewardAD(bool success, bool complete);

  // Hooks for a variant's SDK answers.
  void _OnBaseInterstitalLoaded() { _attemptInterstitial = 0; }
  void _OnBaseInterstitalLoadFailed();
  void _OnBaseInterstitialClosed();
  void _OnBaseRewardLoaded() { _attemptReward = 0; }
  void _OnBaseRewardLoadFailed();
  void _OnBaseRewardAdClosed(bool bSuccess, bool bComplete);
  void _AdjustInterstitialTimerByRewardAD();

  // The dispatcher on this object; null when there is none.
  MainThreadDispatcher* _Dispatcher() const;
  // Runs `action` through the dispatcher (next frame), at once without one.
  void _Post(tb::Callback<> action);
  // The delay before the next load after a failure (2, 4, ... 64 s); counts the failure.
  static float _BackOff(int& attempt);
  // A variant without a real close (the vendor stubs) answers the request
  // this way, so a requester never waits for ever.
  void _ReportRewardClosedLater(bool bSuccess, bool bComplete);
  // After `delay` seconds of scaled time, through the hub's delayed calls (or
  // a routine of this component when there is no hub).
  void _InvokeDelay(float delay, tb::Callback<> action);

  bool _bInitialized = false;
  bool _interstitialShowAutomatically = true;
  float _interstitialAutoMinimumPeriod = 30.0f;
  float _showInterstitalAutoPeriod = 45.0f;
  float _elapsedFromInterstitialShown = 0.0f;
  float _elapsedAfterInterstitialADRequest = 0.0f;
  float _minimumAdRequestPeriod = 5.0f;
  int _attemptInterstitial = 0;
  int _attemptReward = 0;

 private:
  bool _IsInterstitialShowingSatisfy() const;
  bool _StartUpDelayPending() const;
  tb::Routine _CoroutineRun(float firstWait);
  tb::Routine _CoroutineDelay(float delay, tb::Callback<> action);

  ArchiveADStatus _archiveADStatus;
  std::string _pathForADStatus;
  RewardCallback _OnRewardVideoComplete;
  bool _hasRewardRequest = false;
  QZRewardMainType _rewardMainType = QZRewardMainType::None;
  QZRewardSubType _rewardSubType = QZRewardSubType::None;
  float _rewardValue = 0.0f;
  bool _loggedNoDispatcher = false;
};
