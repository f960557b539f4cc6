// Holder of an app-events SDK the game does not drive: every operation does
// nothing.
#pragma once

#include <any>
#include <map>
#include <string>

class AnalyticsFacebook {
 public:
  static AnalyticsFacebook& Instance();

  void Initialize() {}
  void FBInitCallback() {}
  void InvokeOnApplicationPause(bool /*paused*/) {}
  void AddLogAppEvent(const std::string& /*logEventName*/, float /*valueToSum*/,
                      const std::map<std::string, std::any>& /*parameters*/) {}
  void AddLogAppEventLevel(int /*clearedRealLevel*/, float /*valueToSum*/) {}

  bool _bInitialized = false;
};
