// The level tests' stand-ins, their content folders and the fixture.
#include <algorithm>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "level/ControllerGame.h"
#include "level/ControllerUI.h"
#include "level/QZLevelMapBase.h"
#include "level/QZStageBase.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {

// Gives the level tests scripted components, content folders and a fixture that runs an engine on
// them. The registrations let templates name these components by type, as the JSON built further
// down does. Content is prepared once per process by copying the game's folder and writing effect
// templates over it; one variant also replaces the levels with scripted ones. The fixture starts
// an engine on such a folder, and its helpers spawn trees from JSON into it. Scripted tasks and
// effects report through static logs, which outlive a test, so each fixture clears them before its
// engine starts.
REGISTER_COMPONENT(FakeEffect);
REGISTER_COMPONENT(ScriptedTask);
REGISTER_COMPONENT(RecordingAnalytics);
REGISTER_COMPONENT(RecordingKit);
REGISTER_COMPONENT(RecordingChecker);
REGISTER_COMPONENT(CountingAD);

// One list shared by all scripted tasks, so the order of entries shows how the steps of different
// tasks interleave.
std::vector<std::string>& ScriptedTask::Log() {
  static std::vector<std::string> log;
  return log;
}

tb::Routine ScriptedTask::CoroutineInitialCamera() {
  _Write("initialCamera");
  // The flag is static and applies to all tasks; the fixture's constructor sets it back to false.
  // When it is set, a wait of 0.5 s replaces the base routine.
  if (waitFirstCamera)
    co_await tb::WaitSeconds(0.5);
  else
    co_await QZTaskBase::CoroutineInitialCamera();
}

tb::Routine ScriptedTask::CoroutinePrepareTask() {
  _Write("prepare");
  // Any link from the task up to the UI may be null, as for a task spawned without a level; the
  // mode change is then skipped and the base routine still runs.
  const QZStageBase* stage = ParentStage.Get();
  const QZLevelMapBase* level = stage ? stage->ParentLevel.Get() : nullptr;
  const ControllerGame* controller = level ? level->gameController() : nullptr;
  if (ControllerUI* ui = controller ? controller->UI() : nullptr) ui->SetUIMode(ControllerUI::UIMode::Playing);
  co_await QZTaskBase::CoroutinePrepareTask();
}

tb::Routine ScriptedTask::CoroutineStartTask() {
  co_await QZTaskBase::CoroutineStartTask();
  // Written after the base routine has finished, whereas the other steps write their entry before
  // calling theirs.
  _Write("start");
  // 0 leaves the task running until something else completes it, 1 completes it with success and
  // -1 with failure.
  if (completeOnStart != 0) InvokeTaskComplete(0.0f, completeOnStart > 0, true);
}

tb::Routine ScriptedTask::CoroutineCompleteTask(bool bTaskSuccess) {
  _Write(bTaskSuccess ? "complete" : "completeFailed");
  co_await QZTaskBase::CoroutineCompleteTask(bTaskSuccess);
}

void RecordingAnalytics::AddLogEventLevelStart(int level, float value) {
  // The cast drops the fraction: level 3 with value 2.9 gives "start 3 2".
  events.push_back("start " + std::to_string(level) + " " + std::to_string(static_cast<int>(value)));
}
void RecordingAnalytics::AddLogEventLevelComplete(int level, float) {
  events.push_back("complete " + std::to_string(level));
}
void RecordingAnalytics::AddLogEventLevelFail(int level, int, int failCount, float) {
  events.push_back("fail " + std::to_string(level) + " " + std::to_string(failCount));
}

bool CountingAD::ShowInterstitial() {
  // Stores the frame number of each request, so a test can check both how many there were and when
  // they came.
  interstitialFrames.push_back(tb::Time::frameCount());
  return false;
}

namespace {

void WriteJson(const std::filesystem::path& file, const tb::Json& json) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json.dump(1);
}

void FillGameContent(const std::filesystem::path& root) {
  // The copy must come first: without an overwrite option it fails on a file that already exists,
  // while WriteJson replaces one.
  std::filesystem::copy(TB_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
  for (const auto& [kind, name] : {std::pair{10227, "QZPfEffectBlockPartCreated"},
                                   {10224, "QZPfEffectSuccessConfettiDirectional"},
                                   {10120, "QZPfEffectLevelSucceeded1"},
                                   {10122, "QZPfEffectLevelFailed1"}})
    WriteJson(root / ("Prefabs/Effect/" + std::string(name) + ".json"),
              {{"name", name}, {"components", {{{"type", "FakeEffect"}, {"kind", kind}}}}});
}

}  // namespace

const std::filesystem::path& GameContent() {
  static tbtest::TempFolder folder;
  // A static initializer runs once, so the copy is made on the first call and later calls only
  // return the path. All tests using this folder share it, so a file changed by one is seen by the
  // next.
  static const bool filled = (FillGameContent(folder.path()), true);
  (void)filled;
  return folder.path();
}

const std::filesystem::path& ScriptedContent() {
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    FillGameContent(folder.path());
    // Removes the game's own levels, so that the three written below are the only ones.
    std::filesystem::remove_all(folder / "Levels");
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "Level" + std::to_string(n);
      // One stage with a single task whose completeOnStart is 0, so the level does not finish by
      // itself.
      WriteJson(folder / ("Levels/" + name + ".json"), ScriptedLevelJson(name, {{0}}));
    }
    return true;
  }();
  (void)filled;
  return folder.path();
}

// Each inner vector is a stage and each number a task's completeOnStart. {{1, -1}, {0}} gives
// Stage0 with tasks labelled S0T0, which succeeds, and S0T1, which fails, then Stage1 with S1T0,
// which waits. References are paths from the root, such as name/Stage0/Task1, so they must match
// the names given to the nested children.
tb::Json ScriptedLevelJson(const std::string& name, const std::vector<std::vector<int>>& stages) {
  tb::Json stageRefs = tb::Json::array();
  tb::Json stageObjects = tb::Json::array();
  for (std::size_t s = 0; s < stages.size(); ++s) {
    const std::string stageName = "Stage" + std::to_string(s);
    stageRefs.push_back({{"ref", name + "/" + stageName}});
    tb::Json taskRefs = tb::Json::array();
    tb::Json taskObjects = tb::Json::array();
    for (std::size_t t = 0; t < stages[s].size(); ++t) {
      const std::string taskName = "Task" + std::to_string(t);
      taskRefs.push_back({{"ref", name + "/" + stageName + "/" + taskName}});
      taskObjects.push_back({{"name", taskName},
                             {"components",
                              {{{"type", "ScriptedTask"},
                                {"label", "S" + std::to_string(s) + "T" + std::to_string(t)},
                                {"completeOnStart", stages[s][t]}},
                               {{"type", "QZInputHandlerTap"}}}}});
    }
    stageObjects.push_back({{"name", stageName},
                            {"components", {{{"type", "QZStageMyGame"}, {"_taskList", taskRefs}}}},
                            {"children", taskObjects}});
  }
  tb::Json children = stageObjects;
  children.push_back({{"name", "Map"}});
  return {
      {"name", name},
      {"components", {{{"type", "QZLevelMapMyGame"}, {"_mapRoot", {{"ref", name + "/Map"}}}, {"_stages", stageRefs}}}},
      {"children", children}};
}

LevelTest::LevelTest(const std::filesystem::path& content, bool withHub) {
  FakeEffect::Starts().clear();
  ScriptedTask::Log().clear();
  ScriptedTask::waitFirstCamera = false;
  tb::EngineConfig config;
  config.content_dir = content;
  engine = std::make_unique<tb::testing::CheckedEngine>(config);
  if (!withHub) return;
  tb::SceneObject* hubObject = engine->Instantiate("Prefabs/Managers");
  hub = hubObject ? hubObject->GetComponent<Managers>() : nullptr;
  // EXPECT, because a fatal ASSERT cannot be used in a constructor; a test goes on with a null hub
  // after this failure.
  EXPECT_NE(hub, nullptr);
}

LevelTest::~LevelTest() {
  // The engine goes first, so the templates outlive the objects that were instantiated from them.
  engine.reset();
  templates_.clear();
}

// Passes the JSON as text through the engine's own parser. A template that does not parse fails
// the test and returns null. The parsed tree is kept in templates_ until the fixture is destroyed.
tb::SceneObject* LevelTest::Spawn(const tb::Json& templateJson, tb::SceneObject* parent) {
  std::string error;
  auto tree = engine->resources().Parse(templateJson.dump(), "test template", error);
  EXPECT_TRUE(tree) << error;
  if (!tree) return nullptr;
  tb::SceneObject* live = engine->Instantiate(*tree, parent);
  templates_.push_back(std::move(tree));
  return live;
}

tb::Camera* LevelTest::MakeCamera(const tb::Vec3& position) {
  tb::SceneObject* o = tb::SceneObject::Create("Main Camera");
  o->set_tag(tb::Camera::kMainCameraTag);
  o->transform()->set_position(position);
  return o->AddComponent<tb::Camera>();
}

ControllerGame* LevelTest::MakeIdleController() {
  tb::SceneObject* o = Spawn({{"name", "Controller"},
                              {"components",
                               {{{"type", "ControllerCamera"}},
                                {{"type", "ControllerGame"}, {"_directionalLight", {{"ref", "Controller/Light"}}}}}},
                              {"children", {{{"name", "Light"}, {"components", {{{"type", "Light"}}}}}}}});
  auto* controller = o->GetComponent<ControllerGame>();
  // Disabled right after the spawn, before the test steps another frame; the controller can still
  // be reached and called directly.
  controller->set_enabled(false);
  return controller;
}

// Returns the canvas, not the button; the button is its only child, 400 by 400 units.
tb::SceneObject* LevelTest::MakeButton() {
  tb::SceneObject::Create("EventSystem")->AddComponent<tb::EventSystem>();
  return Spawn({{"name", "Canvas"},
                {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
                {"children",
                 {{{"name", "Button"},
                   {"layer", 5},
                   {"components", {{{"type", "RectTransform"}, {"sizeDelta", {400, 400}}}, {{"type", "Image"}}}}}}}});
}

}  // namespace leveltest
