// The app analytics SDK the kit reports to: named events with typed
// parameters, in order. The default does nothing (no SDK on this platform).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class IAppAnalyticsSdk {
 public:
  using Value = std::variant<std::string, double, long long>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  virtual ~IAppAnalyticsSdk() = default;
  virtual void LogEvent(const std::string& /*name*/, const Parameters& /*parameters*/ = {}) {}
  // Checks and fixes the SDK's dependencies; done runs when the check ends, whatever its outcome.
  virtual void CheckAndFixDependencies(std::function<void()> done) {
    if (done) done();
  }
  virtual void SetAnalyticsCollectionEnabled(bool /*on*/) {}
};
