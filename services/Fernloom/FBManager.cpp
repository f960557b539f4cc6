/*
 * Everything here hangs on a non-empty FbAppId: without one, Awake leaves _isEnable false and both
 * callbacks return at once. With one, Awake either reports the app open straight away, if the SDK
 * is already up, or starts the SDK and lets its callbacks do the rest.
 */
#include "services/Fernloom/FBManager.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "services/Fernloom/KXConfig.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"

REGISTER_COMPONENT(FBManager);

void FBManager::Awake() {
  FBManagerBase::Awake();
  const KXManager* root = kxManager();
  if (!root || !root->kxConfig || root->kxConfig->FbAppId.empty()) {
    KXConfig::LogWarning("[Facebook] not init");
    return;
  }
  _isEnable = true;
  IAppEventsSdk& sdk = *KXPlatform::Current().appEvents;
  if (sdk.IsInitialized()) {
    InitCallback();
    return;
  }
  // The callbacks hold a handle, not this, so one that arrives after the manager is gone does
  // nothing.
  tb::Handle<FBManager> self(this);
  sdk.Init(
      [self] {
        if (FBManager* m = self.Get()) m->InitCallback();
      },
      [self](bool shown) {
        if (FBManager* m = self.Get()) m->OnVisibilityChanged(shown);
      });
}

void FBManager::OnDestroy() {
  // Destroyed while the game is hidden, the manager must lift its own pause, as no later report
  // would.
  if (_holdsPause && tb::Engine::HasCurrent()) tb::Time::Resume(kPauseOwner);
  FBManagerBase::OnDestroy();
}

void FBManager::InitCallback() {
  if (!_isEnable) return;
  IAppEventsSdk& sdk = *KXPlatform::Current().appEvents;
  if (sdk.IsInitialized())
    sdk.ActivateApp();
  else
    tb::LogWarning("Failed to Initialize the Facebook SDK");
}

void FBManager::OnVisibilityChanged(bool isGameShown) {
  if (!_isEnable) return;
  _holdsPause = !isGameShown;
  if (isGameShown)
    tb::Time::Resume(kPauseOwner);
  else
    tb::Time::Pause(kPauseOwner);
}
