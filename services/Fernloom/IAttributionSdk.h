// The attribution SDK behind the kit's attribution manager: an instance for
// an API key, the customer user id, connect, the deferred deep link, a
// subscription to the mediation SDK's paid impressions, named events and
// consent. The base is this platform's "no SDK": it gives no instance, so
// every event is dropped.
#pragma once

#include <functional>
#include <map>
#include <string>

class IAttributionSdk {
 public:
  using DeepLink = std::map<std::string, std::string>;

  virtual ~IAttributionSdk() = default;
  // Whether the SDK has an instance for the key.
  virtual bool GetInstance(const std::string& /*apiKey*/) { return false; }
  virtual void SetCustomerUserId(const std::string& /*id*/) {}
  virtual void Connect() {}
  virtual void GetDeeplink(std::function<void(const DeepLink&)> /*done*/) {}
  virtual void SubscribeMediationImpressions() {}
  virtual void SendEvent(const std::string& /*name*/) {}
  virtual void OptIn() {}
  virtual void OptOut() {}
};
