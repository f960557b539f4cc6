/*
 * Collection is switched on only inside the dependency check's completion, which is tied to this
 * component through tb::Callback.
 */
#include "services/Fernloom/FirebaseManager.h"

#include "services/Fernloom/KXPlatform.h"

REGISTER_COMPONENT(FirebaseManager);

void FirebaseManager::Start() {
  KXPlatform::Current().appAnalytics->CheckAndFixDependencies(
      tb::Callback<>(this, [] { KXPlatform::Current().appAnalytics->SetAnalyticsCollectionEnabled(true); }));
}
