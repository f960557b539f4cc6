// A scripted ad-mediation SDK for tests: readiness per format set by the
// test, every call recorded, and events raised from the frame loop (posted
// to the engine's main-thread queue, so they arrive in the next Update) or
// at once when the test asks. A shown ad is displayed in the next frame
// unless the test scripts a display failure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/Fernloom/IHeaderBiddingSdk.h"
#include "services/Fernloom/IMediationSdk.h"
#include "services/Fernloom/IUrlOpener.h"

namespace kittest {

// InitializeSdk only counts its calls; the listener hears nothing until the test calls
// ReportInitialized. That lets a test look at the time between the two.
class ScriptedMediationSdk : public IMediationSdk {
 public:
  void SetSdkInitializedListener(InitListener l) override { onInit = std::move(l); }
  void SetAdListener(AdListener l) override { onAd = std::move(l); }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetVerboseLogging(bool on) override { verbose = on; }
  void SetExtraParameter(const std::string& key, const std::string& value) override { extras[key] = value; }
  void InitializeSdk() override { ++initializeCalls; }
  void Load(AdFormat format, const std::string& unit) override { loads.push_back(Name(format) + ":" + unit); }
  // Readiness belongs to the format and the unit is ignored. A format the test never set reads as
  // false, because the map creates the entry on first use.
  bool IsReady(AdFormat format, const std::string&) override { return ready[format]; }
  // Uses up the readiness, so a second ad of the format needs the test to set it again. It does
  // not check that the ad was ready. With autoDisplay off no event follows, and the test raises
  // its own.
  void Show(AdFormat format, const std::string& unit) override {
    shows.push_back(Name(format) + ":" + unit);
    ready[format] = false;
    if (autoDisplay) Fire(format, failDisplay ? AdEvent::DisplayFailed : AdEvent::Displayed);
  }
  void SetLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override {
    localExtras.push_back(unit + ":" + key + "=" + value);
  }
  // Recorded as unit@placement: unit "b1" at "bottom" gives "b1@bottom".
  void CreateBanner(const std::string& unit, const std::string& placement) override {
    banners.push_back(unit + "@" + placement);
  }
  void ShowBanner(const std::string&) override { bannerShown = true; }
  void HideBanner(const std::string&) override { bannerShown = false; }
  // Answers before it returns, with consentError as it stands; that is an empty optional unless
  // the test sets a text.
  void ShowConsentFlow(ConsentDone done) override {
    ++consentFlows;
    if (done) done(consentError);
  }

  // Calls the listener at once, not through the engine's queue, and does nothing if none was set.
  void ReportInitialized(MaxSdkConfiguration configuration = {"FR", false}) {
    if (onInit) onInit(configuration);
  }
  // Raised in the next frame's Update.
  void Fire(AdFormat format, AdEvent event, MaxAdInfo info = {}) {
    // The info is copied into the posted function because the caller's value is gone when it runs.
    // Only a plain pointer to this object is kept, so the object must still exist when the queue
    // is emptied. The listener is looked up then, not now.
    tb::Engine::Current().Post([this, format, event, info] { FireNow(format, event, info); });
  }
  void FireNow(AdFormat format, AdEvent event, const MaxAdInfo& info = {}) {
    if (onAd) onAd(format, event, info);
  }
  // Any format other than interstitial and rewarded is named "banner". Loading rewarded unit "u1"
  // is therefore recorded as "rewarded:u1".
  static std::string Name(AdFormat format) {
    return format == AdFormat::Interstitial ? "inter" : format == AdFormat::Rewarded ? "rewarded" : "banner";
  }

  InitListener onInit;
  AdListener onAd;
  std::string userId;
  bool verbose = false;
  std::map<std::string, std::string> extras;
  int initializeCalls = 0;
  std::map<AdFormat, bool> ready;
  std::vector<std::string> loads, shows, localExtras, banners;
  bool bannerShown = false;
  bool autoDisplay = true;
  bool failDisplay = false;
  int consentFlows = 0;
  std::optional<std::string> consentError;
};

// Both loads call done before they return, so code under test must cope with an answer inside its
// own request. Clearing succeed turns the answers into failures with the text "no fill".
class ScriptedHeaderBiddingSdk : public IHeaderBiddingSdk {
 public:
  void Initialize(const std::string& appId) override { initialized = appId; }
  void SetUseGeoLocation(bool on) override { geo = on; }
  void LoadVideo(const std::string& slot, Done done) override {
    requests.push_back("video:" + slot);
    done(succeed, succeed ? "bid" : "no fill");
  }
  void LoadBanner(const std::string& slot, Done done) override {
    requests.push_back("banner:" + slot);
    done(succeed, succeed ? "bid" : "no fill");
  }
  void ReleaseBanner() override { ++releases; }

  std::string initialized;
  bool geo = false;
  bool succeed = true;
  std::vector<std::string> requests;
  int releases = 0;
};

class RecordingUrlOpener : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace kittest
