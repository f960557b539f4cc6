// Shared helpers of the level tests: the game's content copied into a folder
// of its own with stand-ins for the pooled effects (and, for the controller
// tests, with three scripted levels in place of the game's), an engine on it
// with the game's hub, a task whose phases log themselves, recording
// publisher services, and frame stepping at 1/60 or 1/64 s on an engine
// that checks its invariants after every frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Json.h"
#include "level/AnalyticsWrapperBase.h"
#include "level/KXManagerBase.h"
#include "level/QZPfUIInternetCheckerBase.h"
#include "level/QZTaskBase.h"
#include "managers/IEffectBurst.h"
#include "managers/IObjectPool.h"
#include "managers/Managers.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"
#include "tests/support/FakeEffect.h"

class ControllerGame;

namespace leveltest {

inline constexpr double kFrame60 = 1.0 / 60.0;
inline constexpr double kFrame64 = 1.0 / 64.0;

using testsupport::FakeEffect;

// A task whose phases write "<label>:<phase>" to a shared log. With
// completeOnStart +1 or -1 it reports success or failure when started; with
// the static waitFirstCamera its initial camera phase waits 0.5 s; in its
// prepare phase it switches the menus to Playing, as the build task does.
class ScriptedTask : public QZTaskBase {
 public:
  static std::vector<std::string>& Log();
  static inline bool waitFirstCamera = false;

  void TaskAwake() override { _Write("awake"); }
  tb::Routine CoroutineInitialCamera() override;
  tb::Routine CoroutinePrepareTask() override;
  tb::Routine CoroutineStartTask() override;
  tb::Routine CoroutineCompleteTask(bool bTaskSuccess) override;
  void CleanupByStageComplete() override { _Write("stageCleanup"); }
  void CleanupByLevelComplete() override { _Write("levelCleanup"); }
  void ShowCallToActionTutorial(bool) override { _Write("cta"); }

  std::string label = "T";
  int completeOnStart = 0;
  static void Describe(tb::Fields<ScriptedTask>& f) {
    f.Inherit<QZTaskBase>().Add("label", &ScriptedTask::label).Add("completeOnStart", &ScriptedTask::completeOnStart);
  }

 private:
  void _Write(const std::string& phase) const { Log().push_back(label + ":" + phase); }
};

class RecordingAnalytics : public AnalyticsWrapperBase {
 public:
  void AddLogEventLevelStart(int level, float value) override;
  void AddLogEventLevelComplete(int level, float value) override;
  void AddLogEventLevelFail(int level, int task, int failCount, float value) override;
  std::vector<std::string> events;
};

class RecordingKit : public KXManagerBase {
 public:
  void set_rewardedResetDelayOverride(BooleanOverride value) override { resetOverride = value; }
  void set_InterstitialInterval(float seconds) override { interval = seconds; }
  BooleanOverride resetOverride = BooleanOverride::NoOverride;
  float interval = -1.0f;
};

class RecordingChecker : public QZPfUIInternetCheckerBase {
 public:
  void InitializeWith(bool block, float delay) override { calls.push_back({block, delay}); }
  std::vector<std::pair<bool, float>> calls;
};

// An ad manager that counts banner and interstitial requests and the frame of each.
class CountingAD : public ADManagerBase {
 public:
  bool ShowBanner(bool) override {
    ++banners;
    return true;
  }
  bool ShowInterstitial() override;
  int banners = 0;
  std::vector<std::uint64_t> interstitialFrames;
};

// The game's content with the effect stand-ins.
const std::filesystem::path& GameContent();
// The same with three scripted levels (one stage, one ScriptedTask each).
const std::filesystem::path& ScriptedContent();
// One level of stages of scripted tasks: stages[i] lists the tasks' completeOnStart.
tb::Json ScriptedLevelJson(const std::string& name, const std::vector<std::vector<int>>& stages);

class LevelTest : public ::testing::Test {
 protected:
  explicit LevelTest(const std::filesystem::path& content = GameContent(), bool withHub = true);
  ~LevelTest() override;

  void Step(int frames = 1, double dt = kFrame64) { engine->StepFrames(frames, dt); }
  // Parses a template and instantiates it; null (a test failure) on a parse error.
  tb::SceneObject* Spawn(const tb::Json& templateJson, tb::SceneObject* parent = nullptr);
  tb::InputSystem& Input() { return engine->System<tb::InputSystem>(); }
  // A main camera at `position` looking along +z.
  tb::Camera* MakeCamera(const tb::Vec3& position = tb::Vec3(0, 0, -10));
  // An event system and an overlay canvas with one raycast image, 400 x 400 pixels at the screen centre.
  tb::SceneObject* MakeButton();
  // A play-scene controller with its camera and light, switched off: the test prepares and starts its own levels.
  ControllerGame* MakeIdleController();

  archivetest::ArchiveEnvironment data;
  std::unique_ptr<tb::testing::CheckedEngine> engine;  // every step checks the engine's invariants
  Managers* hub = nullptr;

 private:
  std::vector<std::unique_ptr<tb::SceneObject>> templates_;
};

}  // namespace leveltest
