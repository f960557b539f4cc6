#include "services/AnalyticsAdjust.h"

#include "engine/core/Engine.h"

// The running engine's.
AnalyticsAdjust& AnalyticsAdjust::Instance() { return tb::Engine::Current().state<AnalyticsAdjust>(); }
