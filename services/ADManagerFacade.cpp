/*
 * Decides when ads may show and holds one rewarded request at a time, leaving loading and display
 * to the virtual primitives. Initialize requires a dispatcher and then asks for the first loads;
 * Start restores the saved start-up delay before the routine that counts it begins. Update
 * advances two clocks, one for the automatic interstitial and one for the load throttle, which
 * ShowInterstitial reads and resets. Load failures retry through _BackOff and _InvokeDelay, and a
 * rewarded close reaches the stored callback through _OnBaseRewardAdClosed.
 */
#include "services/ADManagerFacade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/MyDebug.h"
#include "foundation/UmbGlobal.h"
#include "managers/Managers.h"
#include "services/AnalyticsWrapper.h"
#include "services/MainThreadDispatcher.h"

REGISTER_COMPONENT(ADManagerFacade);

namespace {

constexpr float kRunLoopFirstWait = 5.0f;
constexpr float kRunLoopCycle = 1.0f;

}  // namespace

void ADManagerFacade::Initialize() {
  if (!_Dispatcher()) {
    if (!_loggedNoDispatcher)
      MyDebug::LogError("the ad manager needs a MainThreadDispatcher on its own object; advertising stays off");
    _loggedNoDispatcher = true;
    return;
  }
  InitializeAdvertizing();
  _status = ManagerStatus::Started;
}

bool ADManagerFacade::InitializeAdvertizing() {
  if (Define::DebugIgnoreAdvertisementBanner && Define::DebugIgnoreAdvertisementInterstital &&
      Define::DebugIgnoreAdvertisementReward)
    return false;
  // A repeated call stops here, so the first loads are not requested twice.
  if (IsInitialized()) return true;
  if (!_InitializeAdvertizing()) return false;
  if (!Define::DebugIgnoreAdvertisementBanner) _LoadBanner();
  if (!Define::DebugIgnoreAdvertisementInterstital) _LoadIntestitial();
  if (!Define::DebugIgnoreAdvertisementReward) _LoadReward();
  _bInitialized = true;
  return true;
}

void ADManagerFacade::SetInterstialADTimer(float timerValue) {
  _showInterstitalAutoPeriod = timerValue > 0.0f ? timerValue : Define::DefaultInterstitialADTimer;
}

// With a delay of 60 and 45 s saved by earlier runs, 15 s are still pending; a delay of 0 is never
// pending.
bool ADManagerFacade::_StartUpDelayPending() const {
  return _interstitialInitialDelay > 0.0f && _archiveADStatus.ElapsedForInterstitialADDelay < _interstitialInitialDelay;
}

bool ADManagerFacade::_IsInterstitialShowingSatisfy() const {
  if (_StartUpDelayPending()) return false;
  // The timer advances only while automatic showing is on, so the spacing is tested only then;
  // otherwise requests after the first show would stay refused.
  if (_interstitialShowAutomatically && !(_elapsedFromInterstitialShown >= _interstitialAutoMinimumPeriod))
    return false;
  return true;
}

bool ADManagerFacade::ShowInterstitial() {
  if (Define::DebugIgnoreAdvertisementInterstital || Define::DebugADVideoCaptureMode) return true;
  if (!_IsInterstitialShowingSatisfy()) return true;
  if (_IsIntestitialLoaded()) {
    // A failed display leaves the count and the timer untouched.
    if (!_ShowInterstitial()) return false;
    ++_interstitialsShown;
    _elapsedFromInterstitialShown = 0.0f;
    if (AnalyticsWrapper* analytics = AnalyticsWrapper::Find()) analytics->AddLogEventADInterstitial();
    return true;
  }
  // Strictly greater: a request exactly at the period still waits.
  if (_elapsedAfterInterstitialADRequest > _minimumAdRequestPeriod) {
    _LoadIntestitial();
    _elapsedAfterInterstitialADRequest = 0.0f;
  }
  return false;
}

bool ADManagerFacade::ShowRewardVideo(const std::string& placeName, QZRewardMainType rewardMainType,
                                      QZRewardSubType rewardSubType, float rewardValue, RewardCallback onComplete) {
  if (Define::DebugIgnoreAdvertisementReward || Define::DebugADVideoCaptureMode) return true;
  if (rewardMainType == QZRewardMainType::None || !onComplete) return false;
  if (_hasRewardRequest) {
    // One video at a time: the request already out keeps its callback.
    onComplete(false, false, rewardMainType, rewardSubType, rewardValue);
    return false;
  }
  // The request is stored before _ShowReward because a variant may close the video inside that
  // call, and the close needs the request to answer.
  _OnRewardVideoComplete = std::move(onComplete);
  _hasRewardRequest = true;
  _rewardMainType = rewardMainType;
  _rewardSubType = rewardSubType;
  _rewardValue = rewardValue;
  if (_IsRewardLoaded() && _ShowReward(placeName)) {
    ++_rewardVideosShown;
    return true;
  }
  // Nothing was shown, so the requester gets its answer before this call returns false.
  _InvokeCompleteRewardAD(false, false);
  return false;
}

void ADManagerFacade::_InvokeCompleteRewardAD(bool success, bool complete) {
  if (!_hasRewardRequest) return;
  // Everything is copied out and reset before the callback runs, so the callback may itself make a
  // new request without it being refused or wiped.
  RewardCallback callback = std::move(_OnRewardVideoComplete);
  _OnRewardVideoComplete = {};
  _hasRewardRequest = false;
  const QZRewardMainType main = _rewardMainType;
  const QZRewardSubType sub = _rewardSubType;
  const float value = _rewardValue;
  _rewardMainType = QZRewardMainType::None;
  _rewardSubType = QZRewardSubType::None;
  _rewardValue = 0.0f;
  if (success && complete)
    if (AnalyticsWrapper* analytics = AnalyticsWrapper::Find()) analytics->AddLogEventADRewardVideo(main, sub, value);
  callback(success, complete, main, sub, value);
}

// Raises the caller's own counter: the first failure gives 2 s, the sixth 64 s, and the seventh
// stays at 64 s because the exponent is capped.
float ADManagerFacade::_BackOff(int& attempt) {
  ++attempt;
  return std::exp2(static_cast<float>(std::min(attempt, kMaxBackOffExponent)));
}

void ADManagerFacade::_OnBaseInterstitalLoadFailed() {
  _InvokeDelay(_BackOff(_attemptInterstitial), tb::Callback<>(this, [this] { _LoadIntestitial(); }));
}

void ADManagerFacade::_OnBaseRewardLoadFailed() {
  _InvokeDelay(_BackOff(_attemptReward), tb::Callback<>(this, [this] { _LoadReward(); }));
}

void ADManagerFacade::_OnBaseInterstitialClosed() {
  // Restarted at the close as well as at the show, so the spacing runs from the end of the ad.
  _elapsedFromInterstitialShown = 0.0f;
  _LoadIntestitial();
}

// The callback comes last, so a requester that asks for another ad at once meets the adjusted
// timer and a reload already requested.
void ADManagerFacade::_OnBaseRewardAdClosed(bool bSuccess, bool bComplete) {
  _AdjustInterstitialTimerByRewardAD();
  _LoadReward();
  _InvokeCompleteRewardAD(bSuccess, bComplete);
}

// With a period of 45, an elapsed 40 leaves 5 s and is set back to 15, leaving 30; an elapsed 10
// leaves 35 and stays. A period below 30 makes the timer negative, which still gives 30 s.
void ADManagerFacade::_AdjustInterstitialTimerByRewardAD() {
  if (_showInterstitalAutoPeriod - _elapsedFromInterstitialShown <= kRewardPushBack)
    _elapsedFromInterstitialShown = _showInterstitalAutoPeriod - kRewardPushBack;
}

MainThreadDispatcher* ADManagerFacade::_Dispatcher() const { return GetComponent<MainThreadDispatcher>(); }

// Without a dispatcher the action runs inside this call, so a caller must finish its own state
// changes before posting.
void ADManagerFacade::_Post(tb::Callback<> action) {
  if (MainThreadDispatcher* dispatcher = _Dispatcher())
    dispatcher->Enqueue(std::move(action));
  else
    action();
}

void ADManagerFacade::_ReportRewardClosedLater(bool bSuccess, bool bComplete) {
  _Post(tb::Callback<>(this, [this, bSuccess, bComplete] { _OnBaseRewardAdClosed(bSuccess, bComplete); }));
}

// With no hub and this component inactive, the action is not run.
void ADManagerFacade::_InvokeDelay(float delay, tb::Callback<> action) {
  if (Managers* hub = Managers::Instance()) {
    hub->InvokeDelayFunction(delay, std::move(action));
    return;
  }
  if (isActiveAndEnabled()) StartRoutine(_CoroutineDelay(delay, std::move(action)));
}

// The action is taken by value so that the coroutine frame owns it through the wait.
tb::Routine ADManagerFacade::_CoroutineDelay(float delay, tb::Callback<> action) {
  co_await tb::WaitSeconds(delay);
  action();
}

void ADManagerFacade::Awake() {
  // The scene's values, within their settable ranges.
  _interstitialInitialDelay = std::clamp(_interstitialInitialDelay, 0.0f, 600.0f);
  _interstitialAutoMinimumPeriod = std::clamp(_interstitialAutoMinimumPeriod, 0.0f, 600.0f);
  _showInterstitalAutoPeriod = std::clamp(_showInterstitalAutoPeriod, 5.0f, 600.0f);
  // Runs after the clamps, so a variant sees the limited values.
  _MyAwake();
}

void ADManagerFacade::Start() {
  _pathForADStatus = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveADStatus);
  // Must precede the routine, which adds to the loaded time and saves to the same path.
  _archiveADStatus.Load(_pathForADStatus);
  _MyStart();
  StartRoutine(_CoroutineRun(kRunLoopFirstWait));
}

tb::Routine ADManagerFacade::_CoroutineRun(float firstWait) {
  // Taken before the first wait, so the first pass counts those 5 s too.
  double previous = tb::Time::timeAsDouble();
  if (firstWait > 0.0f) co_await tb::WaitSeconds(firstWait);
  for (;;) {
    const double now = tb::Time::timeAsDouble();
    // Saved on each pass while the delay is pending; once it is served, the file is no longer
    // written.
    if (_StartUpDelayPending()) {
      _archiveADStatus.ElapsedForInterstitialADDelay += static_cast<float>(now - previous);
      _archiveADStatus.Save(_pathForADStatus);
    }
    previous = now;
    co_await tb::WaitSeconds(kRunLoopCycle);
  }
}

void ADManagerFacade::Update() {
  const float delta = tb::Time::deltaTime();
  _elapsedAfterInterstitialADRequest += delta;
  if (_interstitialShowAutomatically && GameState::gameState == GameState::State::Playing) {
    _elapsedFromInterstitialShown += delta;
    // A false answer keeps the timer past its period, so the next frame asks again while the
    // throttle spaces out the loads.
    if (_elapsedFromInterstitialShown >= _showInterstitalAutoPeriod && ShowInterstitial())
      _elapsedFromInterstitialShown = 0.0f;
  }
  _MyUpdate();
}
