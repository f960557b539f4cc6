/*
 * Runs the root's life and passes game events on to the managers it holds. Awake claims both
 * singleton slots and prepares the configuration; Start then counts the launch and checks the
 * launch milestone. OnGameStarted and _OnGameFinished are paired through _hasGameStarted, and each
 * tells analytics first and the data manager second. Managers may be absent, so each lookup is
 * tested before use.
 */
#include "services/Fernloom/KXManager.h"

#include "engine/core/SceneSingleton.h"
#include "engine/storage/Json.h"
#include "services/Fernloom/ABTestingManagerBase.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/AppData.h"
#include "services/Fernloom/FBManagerBase.h"
#include "services/Fernloom/I18nManagerBase.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/MmpManagerBase.h"
#include "services/Fernloom/RequestManager.h"
#include "services/Fernloom/SettingManagerBase.h"

REGISTER_COMPONENT(KXManager);

// Expands to a getter and a setter for each entry of TB_KX_MANAGERS, so the definitions here stay
// in step with the declarations and fields made from the same list.
#define TB_KX_MANAGER_ACCESSORS(Type, name)               \
  Type* KXManager::name() const { return _##name.Get(); } \
  void KXManager::set_##name(Type* manager) { _##name = tb::Handle<Type>(manager); }
TB_KX_MANAGERS(TB_KX_MANAGER_ACCESSORS)
#undef TB_KX_MANAGER_ACCESSORS

KXManager* KXManager::instance() { return tb::SceneSingleton<KXManager>::Held(); }

KXManager* BaseManager::kxManager() { return KXManager::instance(); }

bool KXManager::IsTestBuild() { return KXPlatform::Current().testBuild; }

std::string KXManager::deviceKey() const { return KXPlatform::Current().device().deviceKey; }

void KXManager::Awake() {
  KXManager* held = instance();
  if (held && held != this) {
    // A copy of the root: gone before any of its managers can register.
    tb::Engine::Current().DestroyImmediate(object());
    // The object has just been destroyed, so nothing further may touch its members; the held root
    // keeps both slots.
    return;
  }
  tb::SceneSingleton<KXManager>::Claim(this);
  tb::SceneSingleton<KXManagerBase>::Claim(this);
  object()->DontDestroyOnLoad();
  if (!kxConfig) {
    KXConfig::LogWarning(" the root has no configuration; the asset's defaults are used");
    kxConfig = std::make_shared<KXConfig>();
  }
  // Outside test builds these two settings are overwritten whatever the configuration says. The
  // object is shared, so other holders of the pointer see the change.
  if (!IsTestBuild()) {
    kxConfig->activeLogs = KXLogCategories::None;
    kxConfig->ABDebugLog = false;
  }
  tb::LogInfo("[Fernloom] KXManager : Initialize !");
}

void KXManager::OnDestroy() {
  tb::SceneSingleton<KXManager>::Release(this);
  tb::SceneSingleton<KXManagerBase>::Release(this);
}

void KXManager::Start() {
  // Counted before the check below: a stored 19 becomes 20 and matches kLaunchMilestone on that
  // same launch.
  if (KXDataManager* data = dataManager()) data->SetPlayerLaunchCount(data->GetPlayerLaunchCount() + 1);
  CheckMmpLaunchCountEvent();
}

int KXManager::GetPlayerLaunchCount() const {
  KXDataManager* data = dataManager();
  return data ? data->GetPlayerLaunchCount() : 0;
}

void KXManager::CheckMmpLaunchCountEvent() {
  // Equality limits the event to the twentieth launch; without a data manager the count is 0 and
  // nothing is sent.
  if (GetPlayerLaunchCount() != kLaunchMilestone) return;
  MmpManagerBase* mmp = mmpManager();
  if (!mmp) return;
  // The attribution managers may have finished initialising before the root started.
  if (mmp->IsInit()) {
    mmp->SendEvent("20_game_launch");
    return;
  }
  // The callback holds a handle, not a raw pointer, because the manager may be gone by the time it
  // runs.
  tb::Handle<MmpManagerBase> target(mmp);
  mmp->AddOnMmpsInit(tb::Callback<>(this, [target] {
    if (MmpManagerBase* m = target.Get()) m->SendEvent("20_game_launch");
  }));
}

void KXManager::OnGameStarted(int level) {
  // A second start before a finish is ignored, so the first level stands and the game is counted
  // once.
  if (_hasGameStarted) return;
  _hasGameStarted = true;
  if (AnalyticsManager* analytics = analyticsManager()) analytics->OnGameStarted(level);
  if (KXDataManager* data = dataManager()) data->SetPlayerGameCount(data->GetPlayerGameCount() + 1);
  // Kept because the finish calls do not name the level.
  _currentLevel = level;
}

void KXManager::OnGameFinished(bool levelComplete) { _OnGameFinished(levelComplete, nullptr); }

void KXManager::OnGameFinished(bool levelComplete, float score) {
  const tb::Json data = {{"score", ShortestDouble(score)}};
  _OnGameFinished(levelComplete, &data);
}

void KXManager::_OnGameFinished(bool levelComplete, const tb::Json* data) {
  if (!_hasGameStarted) return;
  // Sent when there is no data and also when dump throws, so a finish is still reported.
  std::string text = "{}";
  if (data) {
    try {
      text = data->dump();
    } catch (const tb::Json::exception&) {
      tb::LogError("Could not generate Json from the data given at the end of level " + std::to_string(_currentLevel));
    }
  }
  // Cleared before the managers are told, so a repeated finish, even one made from inside those
  // calls, stops at the guard above.
  _hasGameStarted = false;
  if (AnalyticsManager* analytics = analyticsManager()) analytics->OnGameFinished(levelComplete, text);
  if (KXDataManager* dataManagerNow = dataManager()) dataManagerNow->IncrementLevelPlayed(_currentLevel, levelComplete);
}

void KXManager::set_rewardedResetDelayOverride(BooleanOverride value) {
  // Passed straight on and not remembered: a call made before the ads manager registers has no
  // effect.
  if (AdsManager* ads = adsManager()) ads->rewardedResetDelayOverride = value;
}

void KXManager::set_InterstitialInterval(float seconds) {
  if (kxConfig) kxConfig->InterstitialInterval = seconds;
}

void KXManager::ShowSettingWindow() {
  if (SettingManagerBase* settings = settingManager()) settings->Show();
}
