// The fixed A/B configuration: answers about the interstitial timer, price
// adjustment, blocking without internet and the big-popup period. The first
// live instance is the singleton; UmbNumberBalancing::PriceOf reads it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class QZABTestGameConfig {
 public:
  static constexpr std::string_view FeatureBigPopupTimer45 = "FeatureBigPopupTimer45";
  static constexpr std::string_view FeatureBigPopupTimer60 = "FeatureBigPopupTimer60";

  // Registers itself as the singleton unless a live one exists already; a
  // second instance stays unregistered (its owner should drop it).
  QZABTestGameConfig();
  ~QZABTestGameConfig();
  QZABTestGameConfig(const QZABTestGameConfig&) = delete;
  QZABTestGameConfig& operator=(const QZABTestGameConfig&) = delete;

  // The registered instance, or null when there is none. Valid for one call.
  static QZABTestGameConfig* Instance();
  bool IsRegistered() const { return Instance() == this; }

  bool IsInitialized = false;
  bool _useBigPopupTimer45 = false;
  bool _useBigPopupTimer60 = false;

  // OnInitialized: a token for RemoveOnInitialized.
  int AddOnInitialized(std::function<void()> callback);
  void RemoveOnInitialized(int token);

  // Sets IsInitialized, then _OnRemoteSettingsUpdate, which therefore raises nothing.
  void Initialize();
  // While not initialised: marks it initialised, raises OnInitialized once and drops the callbacks.
  void _OnRemoteSettingsUpdate();

  float GetCurrentInterstitialTimer() const { return 45.0f; }
  float GetAdjustedPrice(float price) const { return price; }
  bool IsBlockWithNoInternet() const { return true; }
  float GetBigPopupPeriod() const;

 private:
  struct Listener {
    int token;
    std::function<void()> callback;
  };
  std::vector<Listener> _onInitialized;
  int _nextToken = 1;
};
