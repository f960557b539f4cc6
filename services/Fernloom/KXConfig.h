// The kit's configuration asset ("KXConfigData"): ad unit ids, switches,
// delays and the A/B set-up, referenced by the root's kxConfig. Every field
// is writable at run time; such writes last for the process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

// Log categories that print (flags).
enum KXLogCategories : std::int32_t {
  None = 0,
  FLResourceLoad = 1,
  FLRequests = 2,
  ApplovinMax = 4,
};

class KXConfig : public tb::Asset {
 public:
  static constexpr const char* VERSION = "2.10.0";
  static constexpr const char* kAssetPath = "Fernloom/KXConfigData";

  std::string gameKxId;
  std::uint32_t ABVersion = 1;
  std::string ABForcedSample;
  std::vector<std::string> ABSamples;
  bool ABDebugLog = true;
  bool UseBanners = true;
  bool UseBannersInEditor = true;
  bool TransparentBannerBackground = false;
  float InterstitialInterval = 20;
  bool rewardedResetDelay = false;
  bool useCustomFirstInterDelay = false;
  float firstInterstitialDelay = 300;
  bool PauseGameDuringAd = true;
  std::int32_t activeLogs = KXLogCategories::None;
  bool overrideSettingsWindow = false;
  std::string newSettingsWindowPrefab;  // template path of a replacement settings window
  std::string Name;
  std::string FbAppId;
  std::string FbClientToken;
  std::string appleId;
  bool MmpTenjin = true;
  std::string AdMobAndroidAppId, AdMobIosAppId;
  std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;
  std::string IosInterstitial, IosRewarded, IosBanner;
  std::string AmazonAndroidAppID, AmazonAndroidInterstitial, AmazonAndroidRewarded, AmazonAndroidBanner;
  std::string AmazonIosAppID, AmazonIosInterstitial, AmazonIosRewarded, AmazonIosBanner;

  bool HasLog(KXLogCategories category) const { return (activeLogs & category) != 0; }

  // The asset of the current engine's resources; null (logged) when missing or broken.
  static std::shared_ptr<KXConfig> Create();
  // "[Fernloom][CONFIG]" followed directly by msg.
  static void LogWarning(const std::string& msg);

  static void Describe(tb::Fields<KXConfig>& f);
  static bool Read(const tb::Json& j, KXConfig& config, tb::LoadContext& ctx);
  static void Write(const KXConfig& config, tb::Json& out);
};
