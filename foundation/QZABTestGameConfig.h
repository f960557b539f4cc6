// The fixed A/B configuration: a scene component answering about the
// interstitial timer, price adjustment, blocking without internet and the
// big-popup period. The first live one is the singleton and survives scene
// loads; UmbNumberBalancing::PriceOf reads it through Instance().
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZABTestGameConfig : public tb::Component {
 public:
  static constexpr std::string_view FeatureBigPopupTimer45 = "FeatureBigPopupTimer45";
  static constexpr std::string_view FeatureBigPopupTimer60 = "FeatureBigPopupTimer60";

  // The registered instance while it lives, else the first active one in the
  // scene (then registered); null when there is none. Valid for one call.
  static QZABTestGameConfig* Instance();

  bool IsInitialized = false;
  bool _useBigPopupTimer45 = false;
  bool _useBigPopupTimer60 = false;

  // OnInitialized: returns a token for RemoveOnInitialized.
  int AddOnInitialized(tb::Callback<> callback);
  void RemoveOnInitialized(int token);

  // Sets IsInitialized, then _OnRemoteSettingsUpdate, which therefore raises nothing.
  void Initialize();
  // While not initialised: marks it initialised, raises OnInitialized once and drops the callbacks.
  void _OnRemoteSettingsUpdate();

  float GetCurrentInterstitialTimer() const { return 45.0f; }
  float GetAdjustedPrice(float price) const { return price; }
  bool IsBlockWithNoInternet() const { return true; }
  float GetBigPopupPeriod() const;

  // A second live instance destroys its own object; the first one registers
  // and survives scene loads.
  void Awake() override;

  static void Describe(tb::Fields<QZABTestGameConfig>& f) {
    f.Add("_useBigPopupTimer45", &QZABTestGameConfig::_useBigPopupTimer45)
        .Add("_useBigPopupTimer60", &QZABTestGameConfig::_useBigPopupTimer60);
  }

 private:
  struct Listener {
    int token;
    tb::Callback<> callback;
  };
  std::vector<Listener> _onInitialized;
  int _nextToken = 1;
};
