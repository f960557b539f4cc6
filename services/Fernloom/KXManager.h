// The publisher kit's root: one long-lived object made from the "KXManager"
// template before the first scene and kept across scenes. It holds the
// configuration and each kit manager (registered by the managers' own
// creation hooks), counts launches and games, and pairs the game's level
// start and finish. A second root destroys itself at once, inside its own
// creation, so its managers never register.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "level/KXManagerBase.h"
#include "services/Fernloom/KXConfig.h"

class KXDataManager;
class MmpManagerBase;
class ABTestingManagerBase;
class FBManagerBase;
class I18nManagerBase;
class SettingManagerBase;
class AdsManager;
class AnalyticsManager;
class RequestManager;

// Each kit manager the root holds: its type and the property it registers as.
#define TB_KX_MANAGERS(X)                   \
  X(ABTestingManagerBase, abTestingManager) \
  X(AdsManager, adsManager)                 \
  X(AnalyticsManager, analyticsManager)     \
  X(FBManagerBase, fbManager)               \
  X(I18nManagerBase, i18nManager)           \
  X(MmpManagerBase, mmpManager)             \
  X(RequestManager, requestManager)         \
  X(SettingManagerBase, settingManager)     \
  X(KXDataManager, dataManager)

class KXManager : public KXManagerBase {
 public:
  static constexpr int kExecutionOrder = -20;
  static constexpr int kLaunchMilestone = 20;

  // The one live root; null until the first root is created.
  static KXManager* instance();
  // Editor, developer or debug build.
  static bool IsTestBuild();

  std::shared_ptr<KXConfig> kxConfig;
  bool isQuitting = false;

  bool HasGameStarted() const { return _hasGameStarted; }
  int currentLevel() const { return _currentLevel; }
  std::string deviceKey() const;

  // Managers, null until each registers.
#define TB_KX_MANAGER_ACCESSORS(Type, name) \
  Type* name() const;                       \
  void set_##name(Type* manager);
  TB_KX_MANAGERS(TB_KX_MANAGER_ACCESSORS)
#undef TB_KX_MANAGER_ACCESSORS

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override { isQuitting = true; }
  void OnDestroy() override;

  int GetPlayerLaunchCount() const;
  bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

  void OnGameStarted(int level);
  void OnGameFinished(bool levelComplete);
  void OnGameFinished(bool levelComplete, float score);
  // `data` is a JSON object, or null for none.
  void _OnGameFinished(bool levelComplete, const tb::Json* data);
  void CheckMmpLaunchCountEvent();

  // What the splash writes.
  void set_rewardedResetDelayOverride(BooleanOverride value) override;
  void set_InterstitialInterval(float seconds) override;
  // The game's settings panel opens the kit's settings window through it.
  void ShowSettingWindow() override;

  static void Describe(tb::Fields<KXManager>& f) { f.Add("kxConfig", &KXManager::kxConfig); }

 private:
  bool _hasGameStarted = false;
  int _currentLevel = 0;
#define TB_KX_MANAGER_FIELD(Type, name) tb::Handle<Type> _##name;
  TB_KX_MANAGERS(TB_KX_MANAGER_FIELD)
#undef TB_KX_MANAGER_FIELD
};
