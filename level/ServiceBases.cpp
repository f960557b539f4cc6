// Finders of the publisher services the level flow reaches through their bases.
#include "engine/core/SceneSingleton.h"
#include "level/AnalyticsWrapperBase.h"
#include "level/KXManagerBase.h"

REGISTER_COMPONENT(AnalyticsWrapperBase);
REGISTER_COMPONENT(KXManagerBase);

AnalyticsWrapperBase* AnalyticsWrapperBase::Instance() { return tb::SceneSingleton<AnalyticsWrapperBase>::Get(); }

KXManagerBase* KXManagerBase::Instance() { return tb::SceneSingleton<KXManagerBase>::Get(); }
