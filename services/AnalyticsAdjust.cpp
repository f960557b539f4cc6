#include "services/AnalyticsAdjust.h"

AnalyticsAdjust& AnalyticsAdjust::Instance() {
  static AnalyticsAdjust instance;
  return instance;
}
