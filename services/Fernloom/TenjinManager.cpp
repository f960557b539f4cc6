/*
 * Drives the attribution SDK: Init obtains an instance, names the customer, connects and asks for
 * the deep link, whose answer is copied into tenjinData. Init runs again whenever the application
 * gains focus, so its flags separate the steps done once from those repeated. Events and consent
 * reach the SDK only once an instance exists.
 */
#include "services/Fernloom/TenjinManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "services/Fernloom/KXConfig.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"

REGISTER_COMPONENT(TenjinManager);

namespace {

IAttributionSdk& Sdk() { return *KXPlatform::Current().attribution; }

// "True" and "TRUE" count as true, "1" does not. The unsigned char parameter matters because
// tolower is undefined for negative values.
bool IsTrue(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

}  // namespace

void TenjinManager::Init() {
  if (!_hasInstance) {
    const std::string key = KXPlatform::Current().settings.Get(kApiKeySetting);
    if (key.empty()) {
      if (!_warnedNoKey) KXConfig::LogWarning("[Tenjin] no API key in the installation settings");
      _warnedNoKey = true;
      return;
    }
    _hasInstance = Sdk().GetInstance(key);
    // The flag stays false after a failure, so the next focus tries to get the instance again.
    if (!_hasInstance) return;
  }
  if (const KXManager* root = kxManager()) Sdk().SetCustomerUserId(root->deviceKey());
  Sdk().Connect();
  // The answer may come after this component is gone; the handle then yields null and the answer
  // is dropped.
  tb::Handle<TenjinManager> self(this);
  Sdk().GetDeeplink([self](const IAttributionSdk::DeepLink& data) {
    if (TenjinManager* t = self.Get()) t->DeferredDeeplinkCallback(data);
  });
  // Once: a second subscription would report each impression's revenue twice.
  if (!_subscribed) {
    Sdk().SubscribeMediationImpressions();
    _subscribed = true;
  }
}

void TenjinManager::OnApplicationFocus(bool focused) {
  if (focused) Init();
}

void TenjinManager::DeferredDeeplinkCallback(const IAttributionSdk::DeepLink& data) {
  tenjinData.is_init = true;
  const std::pair<const char*, std::optional<std::string> TenjinData::*> texts[] = {
      {"advertising_id", &TenjinData::advertising_id},
      {"ad_network", &TenjinData::ad_network},
      {"campaign_id", &TenjinData::campaign_id},
      {"campaign_name", &TenjinData::campaign_name},
      {"site_id", &TenjinData::site_id},
      {"referrer", &TenjinData::referrer},
      {"deferred_deeplink_url", &TenjinData::deferred_deeplink_url},
  };
  // A key missing from the answer leaves its field as it was, so values from an earlier answer
  // survive.
  for (const auto& [key, member] : texts)
    if (auto it = data.find(key); it != data.end()) tenjinData.*member = it->second;
  if (auto it = data.find("clicked_tenjin_link"); it != data.end()) tenjinData.clicked_tenjin_link = IsTrue(it->second);
  if (auto it = data.find("is_first_session"); it != data.end()) tenjinData.is_first_session = IsTrue(it->second);
}

void TenjinManager::SendEvent(const std::string& eventName) {
  // Without an instance the event is dropped, not queued.
  if (_hasInstance) Sdk().SendEvent(eventName);
}

void TenjinManager::SetConsent(bool consent) {
  if (!_hasInstance) return;
  if (consent)
    Sdk().OptIn();
  else
    Sdk().OptOut();
}

int TenjinManager::GetInters(int n) {
  if (n <= 0) return 0;
  if (n < 5) return 1;
  // Steps of five: 5 to 9 give 2, 12 gives 2 + 7 / 5 = 3, and 20 to 24 give 5.
  if (n < 25) return 2 + (n - 5) / 5;
  return n < 50 ? 6 : 7;
}

int TenjinManager::GetRewards(int n) {
  if (n <= 0) return 0;
  if (n <= 2) return 8 * n;
  if (n <= 4) return 24;
  // 12 gives 32 + 8 * (7 / 5) = 40, and 20 or more give 56. Results are multiples of 8 while
  // GetInters stays below 8, so a sum of the two still tells both apart.
  return n < 20 ? 32 + 8 * ((n - 5) / 5) : 56;
}
