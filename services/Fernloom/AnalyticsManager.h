// The kit's session report: one AppData document per app session (from the
// start or a return to the foreground until the app leaves it or quits),
// with the games played, ad events by name, paid impressions, load time and
// frame rates with and without ads on screen; posted through the request
// manager. Playtimes use real time since start (unscaled), so pauses and
// ads count. The frame counters run for the whole process, across sessions.
// At quit the posts still running get a bounded time to finish. The last
// report that could not be delivered is kept in one file of the data folder
// (replaced by the next one that fails) and posted again at the next start.
// Registers on the root as analyticsManager.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/base/Clock.h"
#include "services/Fernloom/AppData.h"
#include "services/Fernloom/BaseManager.h"

class AnalyticsManager : public BaseManager {
 public:
  static constexpr int kExecutionOrder = -15;
  static constexpr int TIME_LOAD_NB = 10;
  static constexpr const char* kUndeliveredFileName = "fernloom_report.json";
  // A larger kept report is not read.
  static constexpr std::size_t kMaxUndeliveredBytes = 4u << 20;
  // Logs the session after each change (test builds only).
  bool SHOW_DEBUG = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void OnGameStarted(int level);
  void OnGameFinished(bool win, const std::string& data);

  void InterstitialShow() { AddEvent("interstitial_show", 1); }
  void InterstitialClick() { AddEvent("interstitial_click", 1); }
  void RewardedShow() { AddEvent("rewarded_show", 1); }
  void RewardedClick() { AddEvent("rewarded_click", 1); }
  void BannerShow() { AddEvent("banner_show", 1); }
  void BannerClick() { AddEvent("banner_click", 1); }
  void InappAdShow() { AddEvent("inapp_show", 1); }
  void InappAdClick() { AddEvent("inapp_click", 1); }
  void AddInterstitialAdData(const AdData& ad) { GetSession().ads_interstitial.push_back(ad); }
  void AddRewardedAdData(const AdData& ad) { GetSession().ads_rewarded.push_back(ad); }
  void AddBannerAdData(const AdData& ad) { GetSession().ads_banner.push_back(ad); }
  void AddInappAdAdData(const AdData& ad) { GetSession().ads_inapp.push_back(ad); }
  void AddEvent(const std::string& key, int amount);
  // Custom events 0 to 63.
  void AddCustomEvent(int key, int amount);

  void SessionStart();
  void SessionEnd();
  SessionData& GetSession();
  bool HasSession() const { return _appData.session.has_value(); }
  // The document, compact; the session alone, indented.
  std::string GetAppJson();
  std::string GetSessionJson();
  void DebugSession();
  std::string GetMMP() const;
  float GetFps() const;
  float GetFpsNoAds() const;
  float GetFpsAds() const;
  // Milliseconds from real time t to now.
  static long long GetPlaytime(double t);
  std::string GetUrlEmpty(const std::string& action) const;
  std::string CreateGUIDV4();

  const AppData& appData() const { return _appData; }

 private:
  // Posts a session document; a failure keeps it for the next start.
  void Post(const std::string& url, const std::string& document);
  void SendUndelivered();
  void KeepUndelivered(const std::string& document);

  AppData _appData;
  bool _undeliveredSent = false;  // the kept report is on its way and not replaced since
  bool _onStart = false;
  bool _gameOpen = false;
  double _gamePlaytime = 0;
  double _sessionPlaytime = 0;
  float _timeLoad = 0;
  int _timeNb = 0;
  float _fpsNoAdsTime = 0, _fpsAdsTime = 0;
  int _fpsNoAdsNb = 0, _fpsAdsNb = 0;
  tb::Ticks pauseTime = 0;
  bool _paused = false;
  std::mt19937_64 _guidRandom;
};
