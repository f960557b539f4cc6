#include "services/AnalyticsAppsFlyer.h"

AnalyticsAppsFlyer& AnalyticsAppsFlyer::Instance() {
  static AnalyticsAppsFlyer instance;
  return instance;
}
