// Holder of an attribution SDK the game does not drive. Its developer key is
// an installation setting, empty here: no key is built in.
#pragma once

#include <string>

class AnalyticsAppsFlyer {
 public:
  static AnalyticsAppsFlyer& Instance();

  void Initialize() {}

  std::string appsFlyerDevKey;
};
