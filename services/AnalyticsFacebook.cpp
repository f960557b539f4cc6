#include "services/AnalyticsFacebook.h"

#include "engine/core/Engine.h"

// The running engine's.
AnalyticsFacebook& AnalyticsFacebook::Instance() { return tb::Engine::Current().state<AnalyticsFacebook>(); }
