// Finders of the publisher services the level flow reaches through their bases.
#include "engine/core/Engine.h"
#include "level/AnalyticsWrapperBase.h"
#include "level/KXManagerBase.h"

REGISTER_COMPONENT(AnalyticsWrapperBase);
REGISTER_COMPONENT(KXManagerBase);

tb::Handle<AnalyticsWrapperBase> AnalyticsWrapperBase::_instance;

AnalyticsWrapperBase* AnalyticsWrapperBase::Instance() {
  if (AnalyticsWrapperBase* cached = _instance.Get()) return cached;
  AnalyticsWrapperBase* found =
      tb::Engine::HasCurrent() ? tb::Engine::Current().FindObjectOfType<AnalyticsWrapperBase>() : nullptr;
  _instance = found;
  return found;
}

KXManagerBase* KXManagerBase::Instance() {
  return tb::Engine::HasCurrent() ? tb::Engine::Current().FindObjectOfType<KXManagerBase>() : nullptr;
}
