/*
 * Runs interstitial, rewarded and banner ads through the mediation SDK and answers whoever asked
 * for them. Awake() installs the listeners and starts the SDK; its initialised report enables and
 * loads each format that has a key. From then on OnAdEvent() drives the state: a display pauses
 * the game and is counted, a close resumes it, loads the next ad and runs the stored callback. The
 * pending flags cover the time from request to close and allow one full-screen ad at a time. Small
 * ad revenues are summed per source and reported once they reach a threshold.
 */
#include "services/Fernloom/AdsManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/MmpManagerBase.h"

REGISTER_COMPONENT(AdsManager);

namespace {

// Runs a requester's callback; what it throws is logged, never passed on.
template <class Fn>
void RunRequester(const AdsManager& ads, const char* what, Fn&& fn) {
  // The close handlers still have work to do after the requester, such as restarting the
  // interstitial delay; an escaping exception would skip it.
  try {
    fn();
  } catch (const std::exception& e) {
    ads.DebugLogError(std::string(what) + e.what());
  } catch (...) {
    ads.DebugLogError(std::string(what) + "unknown error");
  }
}

AnalyticsManager* Analytics() {
  KXManager* root = BaseManager::kxManager();
  return root ? root->analyticsManager() : nullptr;
}

KXDataManager* Data() {
  KXManager* root = BaseManager::kxManager();
  return root ? root->dataManager() : nullptr;
}

AdData ToAdData(const MaxAdInfo& info, const std::optional<MaxSdkConfiguration>& configuration) {
  AdData ad;
  // Narrowed to float for the kit's analytics; OnAdRevenuePaidEvent() sums the double from the
  // SDK's own record.
  ad.revenue = static_cast<float>(info.revenue);
  if (configuration) ad.country_code = configuration->countryCode;
  ad.network_name = info.networkName;
  ad.network_placement = info.networkPlacement;
  ad.placement = info.placement;
  ad.ad_unit_id = info.adUnitIdentifier;
  ad.creative_id = info.creativeIdentifier;
  return ad;
}

}  // namespace

KXConfig* AdsManager::Config() const {
  KXManager* root = kxManager();
  return root ? root->kxConfig.get() : nullptr;
}

void AdsManager::Awake() {
  KXManager* root = kxManager();
  // Registered before the configuration is checked, so the root knows this manager even when ads
  // stay off.
  if (root) root->set_adsManager(this);
  SetActive(iBanner, false);
  SetActive(iInterstitial, false);
  KXConfig* config = Config();
  // One mediation key is enough to go on; each Setup method checks its own key later. Returning
  // here leaves the listeners uninstalled and the SDK unstarted by this method.
  if (!config || (GetInterstitialKey().empty() && GetRewardedKey().empty() && GetBannerKey().empty())) {
    KXConfig::LogWarning("[Ads] not init");
    return;
  }
  KXPlatform& platform = KXPlatform::Current();
  if (!GetAmazonAppID().empty()) {
    platform.headerBidding->Initialize(GetAmazonAppID());
    platform.headerBidding->SetUseGeoLocation(true);
  }
  IMediationSdk& sdk = *platform.mediation;
  // Both listeners, the user id and the logging choice are set before InitializeSdk(), so a report
  // that comes during initialisation already finds its handler.
  sdk.SetSdkInitializedListener([cb = tb::Callback<const MaxSdkConfiguration&>(
                                     this, [this](const MaxSdkConfiguration& c) { OnSdkInitialized(c); })](
                                    const MaxSdkConfiguration& c) { cb(c); });
  sdk.SetAdListener([cb = tb::Callback<AdFormat, AdEvent, const MaxAdInfo&>(
                         this, [this](AdFormat f, AdEvent e, const MaxAdInfo& i) { OnAdEvent(f, e, i); })](
                        AdFormat f, AdEvent e, const MaxAdInfo& i) { cb(f, e, i); });
  sdk.SetUserId(root ? root->deviceKey() : std::string());
  const bool verbose = config->HasLog(KXLogCategories::ApplovinMax);
  sdk.SetVerboseLogging(verbose);
  // The parameter's sense is inverted: it disables logs, so verbose logging sends "false".
  sdk.SetExtraParameter("disable_all_logs", verbose ? "false" : "true");
  sdk.InitializeSdk();
}

void AdsManager::Update() {
  // Unscaled time keeps the countdown running while the game is paused or slowed. Zero or less
  // means the delay is over, so it is not clamped.
  if (_delayInterstitial > 0) _delayInterstitial -= tb::Time::unscaledDeltaTime();
}

void AdsManager::OnSdkInitialized(const MaxSdkConfiguration& configuration) {
  _sdkConfiguration = configuration;
  if (KXManager* root = kxManager())
    if (MmpManagerBase* mmp = root->mmpManager()) mmp->Init();
  // Read before any format is loaded: OnAdRevenuePaidEvent() writes the whole map back, so a
  // payment handled earlier would replace the stored sums.
  if (KXDataManager* data = Data()) _tooSmallRevenuesDF = data->GetDuskfenRevenue();
  KXConfig* config = Config();
  if (config && config->UseBanners) SetupBanner();
  SetupInterstitial();
  SetupRewarded();
}

void AdsManager::SetupInterstitial() {
  if (GetInterstitialKey().empty()) return;
  _isEnableInterstitial = true;
  // The delay starts here, so the first interstitial waits from the SDK's initialisation, not from
  // the start of the scene.
  _delayInterstitial = GetInterstitialDelay();
  LoadInterstitial();
}

void AdsManager::SetupRewarded() {
  if (GetRewardedKey().empty()) return;
  _isEnableRewarded = true;
  LoadRewardedAd();
}

void AdsManager::SetupBanner() {
  SetBannerTransparency();
  if (GetBannerKey().empty()) return;
  // Must be set before HideBanner(), which otherwise only warns and returns.
  _isEnableBanner = true;
  RequestBanner();
  KXConfig* config = Config();
  if (config && config->UseBanners) HideBanner(false);
}

void AdsManager::LoadInterstitial() {
  LoadFormat(AdFormat::Interstitial, GetInterstitialKey(), GetAmazonInterstitialKey(), isInterstitialFirstLoad);
}

void AdsManager::LoadRewardedAd() {
  LoadFormat(AdFormat::Rewarded, GetRewardedKey(), GetAmazonRewardedKey(), isRewardedFirstLoad);
}

// Only a format's first load asks header bidding for a response; later loads and retries go
// straight to mediation. Without a slot the bidding step is skipped and firstLoad keeps its value.
void AdsManager::LoadFormat(AdFormat format, const std::string& unit, const std::string& slot, bool& firstLoad) {
  KXPlatform& platform = KXPlatform::Current();
  if (!firstLoad || slot.empty()) {
    platform.mediation->Load(format, unit);
    return;
  }
  // Cleared before the request goes out, so another load made while the answer is awaited does not
  // ask for a second bid.
  firstLoad = false;
  // The callback copies the format and the unit, because the unit parameter refers to the caller's
  // temporary string. A failed bid still loads the ad, with the error passed along in place of the
  // response.
  platform.headerBidding->LoadVideo(slot, [format, unit](bool success, const std::string& response) {
    IMediationSdk& sdk = *KXPlatform::Current().mediation;
    sdk.SetLocalExtraParameter(unit, success ? "amazon_ad_response" : "amazon_ad_error", response);
    sdk.Load(format, unit);
  });
}

void AdsManager::RequestBanner() {
  KXPlatform& platform = KXPlatform::Current();
  const std::string unit = GetBannerKey();
  if (GetAmazonBannerKey().empty()) {
    platform.mediation->CreateBanner(unit, kBannerPlacement);
    return;
  }
  platform.headerBidding->ReleaseBanner();
  // As with the video formats, the banner is created whether the bid succeeds or fails; only the
  // parameter's name differs.
  platform.headerBidding->LoadBanner(GetAmazonBannerKey(), [unit](bool success, const std::string& response) {
    IMediationSdk& sdk = *KXPlatform::Current().mediation;
    sdk.SetLocalExtraParameter(unit, success ? "amazon_ad_response" : "amazon_ad_error", response);
    sdk.CreateBanner(unit, kBannerPlacement);
  });
}

void AdsManager::OnAdEvent(AdFormat format, AdEvent event, const MaxAdInfo& info) {
  AnalyticsManager* analytics = Analytics();
  KXDataManager* data = Data();
  const bool interstitial = format == AdFormat::Interstitial;
  switch (event) {
    case AdEvent::Loaded:
      // A banner counts as shown when it loads; its Displayed event is ignored below.
      if (format == AdFormat::Banner && analytics) analytics->BannerShow();
      break;
    case AdEvent::LoadFailed:
      // A failed banner load is not retried from here, while the two full-screen formats try again
      // after kLoadRetrySeconds.
      if (format == AdFormat::Banner) break;
      tb::Engine::Current().Invoke(kLoadRetrySeconds, tb::Callback<>(this, [this, interstitial] {
                                     if (interstitial)
                                       LoadInterstitial();
                                     else
                                       LoadRewardedAd();
                                   }));
      break;
    case AdEvent::Displayed:
      if (format == AdFormat::Banner) break;
      (interstitial ? _interstitialVisible : _rewardedVisible) = true;
      TimeScaleOff();
      if (analytics) interstitial ? analytics->InterstitialShow() : analytics->RewardedShow();
      // Counted at display, before the close calls GetInterstitialDelay(), which consults the
      // number of interstitials to choose the delay.
      if (data) interstitial ? data->IncrementInterstitialsNb() : data->IncrementRewardedsNb();
      break;
    case AdEvent::DisplayFailed:
      // Answered as a close without reward, so the requester is never left waiting.
      if (format == AdFormat::Rewarded) _finishRewarded = false;
      // A failed display shares the path of a normal close, so the next ad is loaded and any pause
      // held is lifted.
      Close(format);
      break;
    case AdEvent::RewardGranted:
      // Only noted here; the requester hears of it at the close. ShowRewarded() clears the flag,
      // so a grant cannot carry over to the next video.
      if (format == AdFormat::Rewarded) _finishRewarded = true;
      break;
    case AdEvent::Clicked:
      if (!analytics) break;
      if (interstitial)
        analytics->InterstitialClick();
      else if (format == AdFormat::Rewarded)
        analytics->RewardedClick();
      else
        analytics->BannerClick();
      break;
    case AdEvent::Hidden:
      Close(format);
      break;
    case AdEvent::RevenuePaid:
      OnAdRevenuePaidEvent(format, info);
      break;
  }
}

// The handlers clear both flags, so a second close event for the same ad is ignored and the
// requester is answered once. Banners match neither test.
void AdsManager::Close(AdFormat format) {
  // A close of nothing asked for and nothing on screen is a stray event: ignored.
  if (format == AdFormat::Interstitial && (_interstitialPending || _interstitialVisible)) OnInterstitialClosed();
  if (format == AdFormat::Rewarded && (_rewardedPending || _rewardedVisible)) OnRewardedClosed();
}

// Returns true when an ad has been requested; onClosed then runs at the close. On false it has
// already run, before the return, so the caller can put what follows the ad in onClosed in both
// cases. An empty callback is allowed.
bool AdsManager::ShowInterstitial(std::function<void()> onClosed, float delay, bool force) {
  if (!_canDisplayInterstitial || !IsInterstitialAdReady(force)) {
    _canDisplayInterstitial = true;  // the first request of a run only arms the display
    if (onClosed) RunRequester(*this, "Error during interstitial end callback: ", onClosed);
    return false;
  }
  // Unlike the refusal above, this one guards an ad already under way: going on would overwrite
  // the callback that still waits for its close.
  if (_interstitialPending || _rewardedPending) {
    if (onClosed) RunRequester(*this, "Error during interstitial end callback: ", onClosed);
    return false;
  }
  // A delay of 2 shows the image now and asks for the ad 2 seconds later; 0 shows the image and
  // asks at once; a negative delay asks at once without the image.
  SetActive(iInterstitial, delay >= 0);
  _aInterstitial = std::move(onClosed);
  // Set before the wait, so the delay itself already blocks further requests for either
  // full-screen format.
  _interstitialPending = true;
  if (delay > 0)
    tb::Engine::Current().Invoke(delay, tb::Callback<>(this, [this] { _ShowInterstitial(); }));
  else
    _ShowInterstitial();
  return true;
}

void AdsManager::_ShowInterstitial() {
  KXPlatform::Current().mediation->Show(AdFormat::Interstitial, GetInterstitialKey());
}

void AdsManager::OnInterstitialClosed() {
  _interstitialVisible = false;
  _interstitialPending = false;
  TimeScaleOn();
  LoadInterstitial();
  SetActive(iInterstitial, false);
  // The callback is moved out and the flags are cleared before it runs. A requester that asks for
  // another ad from inside its callback is therefore not refused as pending, and its new callback
  // is not wiped.
  std::function<void()> requester = std::move(_aInterstitial);
  _aInterstitial = nullptr;
  if (requester) RunRequester(*this, "Error during interstitial end callback: ", requester);
  // The interval counts from the close, so the time spent watching the ad does not shorten it.
  _delayInterstitial = GetInterstitialDelay();
}

// A refusal answers onFinished(false) before returning false. An empty callback is not an error
// for the caller, but it is logged through the exception that RunRequester() catches.
bool AdsManager::ShowRewarded(std::function<void(bool)> onFinished) {
  if (_rewardedPending || _interstitialPending || !IsRewardedAdReady()) {
    RunRequester(*this, "Error during rewarded end callback: ", [&] {
      if (!onFinished) throw std::runtime_error("no callback");
      onFinished(false);
    });
    return false;
  }
  _aRewarded = std::move(onFinished);
  // Reset before Show(), so a reward reported for an earlier video does not pay for this one.
  _finishRewarded = false;
  _rewardedPending = true;
  KXPlatform::Current().mediation->Show(AdFormat::Rewarded, GetRewardedKey());
  return true;
}

void AdsManager::OnRewardedClosed() {
  _rewardedVisible = false;
  _rewardedPending = false;
  TimeScaleOn();
  LoadRewardedAd();
  std::function<void(bool)> requester = std::move(_aRewarded);
  _aRewarded = nullptr;
  // Copied before the requester runs, since a ShowRewarded() call inside it would reset the
  // member.
  const bool rewarded = _finishRewarded;
  RunRequester(*this, "Error during rewarded end callback: ", [&] {
    if (!requester) throw std::runtime_error("no callback");
    requester(rewarded);
  });
  KXConfig* config = Config();
  // The override wins over the configuration: with rewardedResetDelay on, only False prevents the
  // reset; with it off, only True causes it.
  const bool reset = config && config->rewardedResetDelay ? rewardedResetDelayOverride != BooleanOverride::False
                                                          : rewardedResetDelayOverride == BooleanOverride::True;
  // While the special first delay still applies, a rewarded video leaves the countdown as it is.
  if (reset && !ShouldUseFirstInterDelay()) ResetInterstitialDelay();
}

bool AdsManager::IsInterstitialAdReady(bool ignoreDelay) {
  // ignoreDelay skips the countdown only; the format must still be enabled and an ad ready.
  return _isEnableInterstitial && (_delayInterstitial <= 0 || ignoreDelay) &&
         KXPlatform::Current().mediation->IsReady(AdFormat::Interstitial, GetInterstitialKey());
}

bool AdsManager::IsInterstitial(bool ignoreDelay) {
  // Also false until a ShowInterstitial() call has armed the display, even when an ad is ready.
  return _canDisplayInterstitial && IsInterstitialAdReady(ignoreDelay);
}

bool AdsManager::IsRewardedAdReady() {
  return _isEnableRewarded && KXPlatform::Current().mediation->IsReady(AdFormat::Rewarded, GetRewardedKey());
}

void AdsManager::HideBanner(bool hide) {
  if (!_isEnableBanner) {
    KXConfig::LogWarning("[Ads] not init");
    return;
  }
  IMediationSdk& sdk = *KXPlatform::Current().mediation;
  if (hide)
    sdk.HideBanner(GetBannerKey());
  else
    sdk.ShowBanner(GetBannerKey());
  // The background image follows the banner, so the two appear and disappear together.
  SetActive(iBanner, !hide);
}

// True only on the player's first launch, before any interstitial has been counted, and only with
// a positive custom delay configured.
bool AdsManager::ShouldUseFirstInterDelay() {
  KXManager* root = kxManager();
  KXConfig* config = Config();
  KXDataManager* data = Data();
  return root && config && data && root->GetPlayerLaunchCount() == 1 && data->GetInterstitialsNb() == 0 &&
         config->useCustomFirstInterDelay && config->firstInterstitialDelay > 0;
}

// The first delay comes before the override, and the override before the configured interval. An
// override of 0 is valid and means no wait; a negative one means none is set. With an interval of
// 60 and an override of 30, the result is 30 once the first delay no longer applies.
float AdsManager::GetInterstitialDelay() {
  KXConfig* config = Config();
  if (config && ShouldUseFirstInterDelay()) return config->firstInterstitialDelay;
  if (delayInterstitialOverride >= 0) return delayInterstitialOverride;
  return config ? config->InterstitialInterval : 0;
}

void AdsManager::TimeScaleOff() {
  KXConfig* config = Config();
  // The held flag pairs one Pause() with one Resume(), even if a second display is reported before
  // the close.
  if (!config || !config->PauseGameDuringAd || _holdsPause) return;
  _onDisplayTimeScale = tb::Time::timeScale();
  tb::Time::Pause(kPauseOwner);
  _holdsPause = true;
}

void AdsManager::TimeScaleOn() {
  // Only this manager's own pause is lifted; the game's scale comes back as it stands.
  if (!_holdsPause) return;
  tb::Time::Resume(kPauseOwner);
  _holdsPause = false;
}

void AdsManager::OnAdRevenuePaidEvent(AdFormat format, const MaxAdInfo& info) {
  if (AnalyticsManager* analytics = Analytics()) {
    const AdData ad = ToAdData(info, _sdkConfiguration);
    if (format == AdFormat::Interstitial)
      analytics->AddInterstitialAdData(ad);
    else if (format == AdFormat::Rewarded)
      analytics->AddRewardedAdData(ad);
    else
      analytics->AddBannerAdData(ad);
  }
  // Sums are kept apart by format, network and country; the country part is empty until the SDK
  // has reported its configuration.
  const std::string key =
      info.adFormat + info.networkName + (_sdkConfiguration ? _sdkConfiguration->countryCode : std::string());
  double r = info.revenue;
  KXDataManager* data = Data();
  auto store = [&] {
    if (data) data->SetDuskfenRevenue(_tooSmallRevenuesDF);
  };
  auto it = _tooSmallRevenuesDF.find(key);
  // If the threshold were 0.01, three payments of 0.004 under one key would be held as 0.004, then
  // 0.008, and then sent as a single event of 0.012.
  if (it != _tooSmallRevenuesDF.end()) {
    r += it->second;
    if (r < kRevenueThreshold) {
      it->second = r;
      store();
      return;
    }
    // Removed because the event below carries the whole sum; keeping the entry would count it
    // again with the next payment.
    _tooSmallRevenuesDF.erase(it);
  } else if (r < kRevenueThreshold) {
    _tooSmallRevenuesDF[key] = r;
    store();
    return;
  }
  KXPlatform::Current().appAnalytics->LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                                 {"ad_source", info.networkName},
                                                                 {"ad_unit_name", info.adUnitIdentifier},
                                                                 {"ad_format", info.adFormat},
                                                                 {"value", r},
                                                                 {"currency", std::string("USD")}});
  // Saves the removal too; otherwise the sum just reported would come back from the store on the
  // next run.
  store();
}

void AdsManager::DisplayGDPR() {
  // Before the SDK has said where the user is, the privacy page is all there is to show.
  if (!_sdkConfiguration || !_sdkConfiguration->inConsentRegion) {
    OpenPrivacyPage();
    return;
  }
  KXPlatform::Current().mediation->ShowConsentFlow(
      [cb = tb::Callback<>(this, [this] { OpenPrivacyPage(); })](const std::optional<std::string>& error) {
        // The page is the fallback for a consent flow that fails; when the flow ends without an
        // error, nothing more opens.
        if (error) cb();
      });
}

void AdsManager::OpenPrivacyPage() {
  KXPlatform& platform = KXPlatform::Current();
  const std::string url = platform.settings.Get(KXSettings::kDataPrivacyUrl);
  if (url.empty()) {
    KXConfig::LogWarning(std::string(" no privacy page address is configured (") + KXSettings::kDataPrivacyUrl + ")");
    return;
  }
  platform.urlOpener->OpenURL(url);
}

void AdsManager::set_bannerTransparencyOverride(BooleanOverride value) {
  _bannerTransparencyOverride = value;
  SetBannerTransparency();
}

void AdsManager::SetBannerTransparency() {
  tb::Image* image = iBanner.Get();
  if (!image) return;
  KXConfig* config = Config();
  bool transparent = config && config->TransparentBannerBackground;
  // True and False each overrule the configuration; with any other value the configured choice
  // stands.
  if (_bannerTransparencyOverride == BooleanOverride::True) transparent = true;
  if (_bannerTransparencyOverride == BooleanOverride::False) transparent = false;
  image->set_color(transparent ? tb::Color{0, 0, 0, 0} : tb::Color{1, 1, 1, 1});
}

// Without a configuration the keys are empty, which the Setup methods take as a format that is not
// in use and the load methods as no bidding slot.
std::string AdsManager::GetInterstitialKey() const { return Config() ? Config()->AndroidInterstitial : ""; }
std::string AdsManager::GetRewardedKey() const { return Config() ? Config()->AndroidRewarded : ""; }
std::string AdsManager::GetBannerKey() const { return Config() ? Config()->AndroidBanner : ""; }
std::string AdsManager::GetAmazonAppID() const { return Config() ? Config()->AmazonAndroidAppID : ""; }
std::string AdsManager::GetAmazonInterstitialKey() const { return Config() ? Config()->AmazonAndroidInterstitial : ""; }
std::string AdsManager::GetAmazonRewardedKey() const { return Config() ? Config()->AmazonAndroidRewarded : ""; }
std::string AdsManager::GetAmazonBannerKey() const { return Config() ? Config()->AmazonAndroidBanner : ""; }

void AdsManager::DebugLogError(const std::string& message) const { tb::LogError("[Fernloom - Ads] " + message); }

void AdsManager::SetActive(const tb::Handle<tb::Image>& image, bool active) {
  // The images are optional: a handle that resolves to nothing is skipped.
  if (tb::Image* i = image.Get()) i->object()->SetActive(active);
}
