// The kit's advertising manager: drives the ad-mediation SDK (interstitials,
// rewarded videos, a bottom banner) with a header-bidding bid on the first
// load of each format; owns the kit's interstitial cooldown in unscaled time
// and refuses the first interstitial request of every run; pauses the game
// through its own pause hold while a full-screen ad is on screen; reports
// ad events to the session and the ad counters, and ad revenue to app
// analytics, batching revenues too small to report. Registers on the root
// as adsManager; its callers are the game's ad variant, the splash and the
// kit's settings windows.
//
// Every requester hears back exactly once: a display failure is answered as
// a close without reward, and a request while another full-screen ad is
// pending or on screen is refused at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/KXManagerBase.h"
#include "services/Fernloom/BaseManager.h"
#include "services/AdsManagerBase.h"
#include "services/Fernloom/IMediationSdk.h"

class KXConfig;

class AdsManager : public BaseManager, public AdsManagerBase {
 public:
  static constexpr int kExecutionOrder = -10;
  static constexpr double kRevenueThreshold = 0.0001;
  static constexpr double kLoadRetrySeconds = 2;
  static constexpr const char* kPauseOwner = "AdsManager";
  static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";
  using BooleanOverride = KXManagerBase::BooleanOverride;

  tb::Handle<tb::Image> iInterstitial;
  tb::Handle<tb::Image> iBanner;
  float delayInterstitialOverride = -1;
  BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;
  bool isInterstitialFirstLoad = true;
  bool isRewardedFirstLoad = true;

  void Awake() override;
  void Update() override;

  bool ShowInterstitial(std::function<void()> onClosed, float delay, bool force) override;
  bool IsInterstitialAdReady(bool ignoreDelay);
  bool IsInterstitial(bool ignoreDelay);
  bool ShowRewarded(std::function<void(bool)> onFinished) override;
  bool IsRewardedAdReady() override;
  bool IsRewardBasedVideo() { return IsRewardedAdReady(); }
  void HideBanner(bool hide);
  void DisplayGDPR();
  float GetInterstitialDelay();
  bool ShouldUseFirstInterDelay();
  void ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }
  bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
  std::string GetAppTrackingStatus() const { return ""; }
  void TimeScaleOff();
  void TimeScaleOn();
  void SetBannerTransparency();

  std::string GetInterstitialKey() const;
  std::string GetRewardedKey() const;
  std::string GetBannerKey() const;
  std::string GetAmazonAppID() const;
  std::string GetAmazonInterstitialKey() const;
  std::string GetAmazonRewardedKey() const;
  std::string GetAmazonBannerKey() const;
  void DebugLogError(const std::string& message) const;

  float delayInterstitial() const { return _delayInterstitial; }
  BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
  void set_bannerTransparencyOverride(BooleanOverride value);
  bool isEnableInterstitial() const { return _isEnableInterstitial; }
  bool isEnableRewarded() const { return _isEnableRewarded; }
  bool isEnableBanner() const { return _isEnableBanner; }
  const std::optional<MaxSdkConfiguration>& sdkConfiguration() const { return _sdkConfiguration; }
  const std::map<std::string, double>& tooSmallRevenues() const { return _tooSmallRevenuesDF; }

  static void Describe(tb::Fields<AdsManager>& f) {
    f.Add("iInterstitial", &AdsManager::iInterstitial).Add("iBanner", &AdsManager::iBanner);
  }

 private:
  KXConfig* Config() const;
  void OnSdkInitialized(const MaxSdkConfiguration& configuration);
  void OnAdEvent(AdFormat format, AdEvent event, const MaxAdInfo& info);
  void SetupInterstitial();
  void SetupRewarded();
  void SetupBanner();
  void LoadInterstitial();
  void LoadRewardedAd();
  // Loads a format, with the header-bidding bid on its first load.
  void LoadFormat(AdFormat format, const std::string& unit, const std::string& slot, bool& firstLoad);
  void RequestBanner();
  void _ShowInterstitial();
  // The end of a full-screen ad of the format: hidden, or failed to display.
  void Close(AdFormat format);
  void OnInterstitialClosed();
  void OnRewardedClosed();
  void OnAdRevenuePaidEvent(AdFormat format, const MaxAdInfo& info);
  void OpenPrivacyPage();
  void SetActive(const tb::Handle<tb::Image>& image, bool active);

  bool _rewardedVisible = false;
  bool _interstitialVisible = false;
  bool _interstitialPending = false;  // from the show request until the close
  bool _rewardedPending = false;
  bool _holdsPause = false;
  std::function<void(bool)> _aRewarded;
  std::function<void()> _aInterstitial;
  bool _finishRewarded = false;
  float _delayInterstitial = 0;
  BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
  bool _isEnableRewarded = false, _isEnableInterstitial = false, _isEnableBanner = false;
  bool _canDisplayInterstitial = false;
  std::optional<MaxSdkConfiguration> _sdkConfiguration;
  float _onDisplayTimeScale = 0;
  std::map<std::string, double> _tooSmallRevenuesDF;
};
