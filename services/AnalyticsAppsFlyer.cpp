#include "services/AnalyticsAppsFlyer.h"

#include "engine/core/Engine.h"

// The running engine's.
AnalyticsAppsFlyer& AnalyticsAppsFlyer::Instance() { return tb::Engine::Current().state<AnalyticsAppsFlyer>(); }
