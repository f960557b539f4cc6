// The attribution provider of this kit. Started by the attribution manager
// (its object stays inactive, and so silent, until then): an SDK instance
// for the installation's API key, the device key as customer id, a
// connection, the deferred deep link into tenjinData, and, once, the
// subscription to the mediation SDK's impressions. Every return to the
// foreground connects and asks for the deep link again.
#pragma once

#include <string>

#include "services/Fernloom/IAttributionSdk.h"
#include "services/Fernloom/MmpBaseManager.h"
#include "services/Fernloom/TenjinData.h"

class TenjinManager : public MmpBaseManager {
 public:
  static constexpr int kExecutionOrder = -10;
  // The installation setting that holds the SDK's API key; never compiled in.
  static constexpr const char* kApiKeySetting = "tenjin_api_key";

  TenjinData tenjinData;

  void Init() override;
  void SendEvent(const std::string& eventName) override;
  void SetConsent(bool consent) override;
  void OnApplicationFocus(bool focused) override;
  void DeferredDeeplinkCallback(const IAttributionSdk::DeepLink& data);

  // Conversion buckets of the stored ad counters (unused on this platform).
  static int GetInters(int interstitials);
  static int GetRewards(int rewardeds);

 private:
  bool _hasInstance = false;
  bool _subscribed = false;
  bool _warnedNoKey = false;
};
