#include "services/AdsManagerBase.h"

#include "engine/core/SceneSingleton.h"

REGISTER_COMPONENT(AdsManagerBase);

AdsManagerBase* AdsManagerBase::Instance() { return tb::SceneSingleton<AdsManagerBase>::Get(); }
