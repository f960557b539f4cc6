// The ad-mediation SDK behind the kit's ads manager: initialisation with a
// configuration, per-format loading, readiness and display by ad unit id, a
// bottom banner, consent, and the events it raises on the main thread. The
// base is the "no SDK" stand-in of this platform: it never reports itself
// initialised, so no format is ever set up.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct MaxSdkConfiguration {
  std::string countryCode;
  bool inConsentRegion = false;
};

// One ad as the SDK reports it (the impression record of a revenue report).
struct MaxAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;
};

enum class AdFormat : int { Interstitial = 0, Rewarded = 1, Banner = 2 };
enum class AdEvent : int { Loaded, LoadFailed, Displayed, DisplayFailed, RewardGranted, Clicked, Hidden, RevenuePaid };

class IMediationSdk {
 public:
  using InitListener = std::function<void(const MaxSdkConfiguration&)>;
  using AdListener = std::function<void(AdFormat, AdEvent, const MaxAdInfo&)>;
  // Completion of the consent flow: an error text, or none.
  using ConsentDone = std::function<void(const std::optional<std::string>&)>;

  virtual ~IMediationSdk() = default;

  virtual void SetSdkInitializedListener(InitListener /*listener*/) {}
  // One listener for the events of every format; a new one replaces the old.
  virtual void SetAdListener(AdListener /*listener*/) {}
  // Paid impressions for other listeners (attribution), by name: subscribing
  // twice under one name keeps one subscription.
  virtual void SubscribeImpressions(const std::string& /*name*/, std::function<void(const MaxAdInfo&)> /*fn*/) {}
  virtual void SetUserId(const std::string& /*id*/) {}
  virtual void SetVerboseLogging(bool /*on*/) {}
  virtual void SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void InitializeSdk() {}

  virtual void Load(AdFormat /*format*/, const std::string& /*unit*/) {}
  virtual bool IsReady(AdFormat /*format*/, const std::string& /*unit*/) { return false; }
  virtual void Show(AdFormat /*format*/, const std::string& /*unit*/) {}
  virtual void SetLocalExtraParameter(const std::string& /*unit*/, const std::string& /*key*/,
                                      const std::string& /*value*/) {}

  virtual void CreateBanner(const std::string& /*unit*/, const std::string& /*placement*/) {}
  virtual void ShowBanner(const std::string& /*unit*/) {}
  virtual void HideBanner(const std::string& /*unit*/) {}

  // The SDK's own debugging screen, for testers.
  virtual void ShowMediationDebugger() {}
  virtual void ShowConsentFlow(ConsentDone done) {
    if (done) done(std::string("no ad SDK on this platform"));
  }
};
