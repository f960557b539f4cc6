/*
 * Describe's field table is the one list that both Read and Write go by, so loading and saving
 * cannot drift apart. The remaining functions load the asset from its fixed path and prefix the
 * kit's configuration warnings.
 */
#include "services/Fernloom/KXConfig.h"

#include "engine/core/FieldReading.h"

void KXConfig::Describe(tb::Fields<KXConfig>& f) {
  // Each string is the field's name in the stored data, separate from the C++ member: renaming a
  // member is harmless while its string stays, but changing a string cuts the field off from data
  // already written. A new member needs a line here, or it is neither read nor written. activeLogs
  // is stored as a plain integer of combined flags: 3 is FLResourceLoad + FLRequests, and
  // HasLog(ApplovinMax) then tests 3 & 4 = 0 and is false.
  f.Add("gameKxId", &KXConfig::gameKxId)
      .Add("ABVersion", &KXConfig::ABVersion)
      .Add("ABForcedSample", &KXConfig::ABForcedSample)
      .Add("ABSamples", &KXConfig::ABSamples)
      .Add("ABDebugLog", &KXConfig::ABDebugLog)
      .Add("UseBanners", &KXConfig::UseBanners)
      .Add("UseBannersInEditor", &KXConfig::UseBannersInEditor)
      .Add("TransparentBannerBackground", &KXConfig::TransparentBannerBackground)
      .Add("InterstitialInterval", &KXConfig::InterstitialInterval)
      .Add("rewardedResetDelay", &KXConfig::rewardedResetDelay)
      .Add("useCustomFirstInterDelay", &KXConfig::useCustomFirstInterDelay)
      .Add("firstInterstitialDelay", &KXConfig::firstInterstitialDelay)
      .Add("PauseGameDuringAd", &KXConfig::PauseGameDuringAd)
      .Add("activeLogs", &KXConfig::activeLogs)
      .Add("overrideSettingsWindow", &KXConfig::overrideSettingsWindow)
      .Add("newSettingsWindowPrefab", &KXConfig::newSettingsWindowPrefab)
      .Add("Name", &KXConfig::Name)
      .Add("FbAppId", &KXConfig::FbAppId)
      .Add("FbClientToken", &KXConfig::FbClientToken)
      .Add("appleId", &KXConfig::appleId)
      .Add("MmpTenjin", &KXConfig::MmpTenjin)
      .Add("AdMobAndroidAppId", &KXConfig::AdMobAndroidAppId)
      .Add("AdMobIosAppId", &KXConfig::AdMobIosAppId)
      .Add("AndroidInterstitial", &KXConfig::AndroidInterstitial)
      .Add("AndroidRewarded", &KXConfig::AndroidRewarded)
      .Add("AndroidBanner", &KXConfig::AndroidBanner)
      .Add("IosInterstitial", &KXConfig::IosInterstitial)
      .Add("IosRewarded", &KXConfig::IosRewarded)
      .Add("IosBanner", &KXConfig::IosBanner)
      .Add("AmazonAndroidAppID", &KXConfig::AmazonAndroidAppID)
      .Add("AmazonAndroidInterstitial", &KXConfig::AmazonAndroidInterstitial)
      .Add("AmazonAndroidRewarded", &KXConfig::AmazonAndroidRewarded)
      .Add("AmazonAndroidBanner", &KXConfig::AmazonAndroidBanner)
      .Add("AmazonIosAppID", &KXConfig::AmazonIosAppID)
      .Add("AmazonIosInterstitial", &KXConfig::AmazonIosInterstitial)
      .Add("AmazonIosRewarded", &KXConfig::AmazonIosRewarded)
      .Add("AmazonIosBanner", &KXConfig::AmazonIosBanner);
}

bool KXConfig::Read(const tb::Json& j, KXConfig& config, tb::LoadContext& ctx) {
  return tb::ReadObject(j, tb::FieldTableOf<KXConfig>(), &config, ctx);
}

void KXConfig::Write(const KXConfig& config, tb::Json& out) { tb::FieldTableOf<KXConfig>().Dump(&config, out); }

// The result can be null, so test it before use, as FBManager::Awake does with the root's
// kxConfig.
std::shared_ptr<KXConfig> KXConfig::Create() { return tb::LoadAsset<KXConfig>(kAssetPath); }

// No space is added after the prefix: "[Facebook] not init" prints as
// "[Fernloom][CONFIG][Facebook] not init".
void KXConfig::LogWarning(const std::string& msg) { tb::LogWarning("[Fernloom][CONFIG]" + msg); }
