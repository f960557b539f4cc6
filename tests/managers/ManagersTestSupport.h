// Shared helpers of the manager tests: a temporary data folder and content
// folder, an engine on that content, a hub built in code (every manager, or
// a chosen set), a recording pooled component and frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "managers/IObjectPool.h"
#include "managers/Managers.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace managerstest {

inline constexpr double kFrame60 = 1.0 / 60.0;
inline constexpr double kFrame64 = 1.0 / 64.0;

// A pooled component that counts its hooks; `inUse` makes the pool refuse it.
class FakePooled : public tb::Component, public IObjectPool {
 public:
  void ObjectPopuped() override { ++popuped; }
  void ObjectReturned() override { ++returned; }
  bool IsObjectUsing() override { return inUse; }
  int popuped = 0;
  int returned = 0;
  bool inUse = false;
  int tag = 0;
  static void Describe(tb::Fields<FakePooled>& f) { f.Add("tag", &FakePooled::tag); }
};

// Stand-ins for the classes of the layers above, with the members the pool reads.
class FakeBlockPiece : public FakePooled {
 public:
  DescriptorElement::QZBlockPieceType BlockPieceType() const { return type; }
  DescriptorElement::QZBlockPieceType type = DescriptorElement::QZBlockPieceType::Level1;
  static void Describe(tb::Fields<FakeBlockPiece>& f) {
    f.Inherit<FakePooled>().Add("pieceType", &FakeBlockPiece::type);
  }
};

class FakeAvata : public FakePooled {
 public:
  DescriptorElement::QZAvataType AvataType() const { return type; }
  DescriptorElement::QZAvataType type = DescriptorElement::QZAvataType::Avata1;
};

// An ad manager that starts, as the ad services' managers do with their dispatcher.
class StartingAD : public ADManagerBase {
 public:
  void Initialize() override { _status = ManagerStatus::Started; }
};

// A content folder of its own, filled by the test before the engine starts.
class ContentFolder {
 public:
  // Writes <root>/<path>.json.
  void Write(const std::string& path, const std::string& json) const {
    const std::filesystem::path file = root() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  // Level templates "<folder>/Level<n>" for each n.
  void WriteLevels(const std::string& folder, int from, int to) const {
    for (int n = from; n <= to; ++n) Write(folder + "/Level" + std::to_string(n), R"({"name": "Level"})");
  }
  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  tbtest::TempFolder folder_;
};

// The twelve managers, in their start order; a test may leave some out.
struct HubParts {
  bool level = true, archive = true, materials = true, sprites = true, colors = true, prefabs = true, animCurves = true,
       ad = true, audio = true, haptic = true, objectPool = true, virtualCamera = true;
  bool startingAD = true;  // an AD manager that reports Started
};

class ManagersTest : public ::testing::Test {
 protected:
  ~ManagersTest() override { engine.reset(); }

  // The engine on the test's content folder (write content first).
  tb::testing::CheckedEngine& StartEngine() {
    tb::EngineConfig config;
    config.content_dir = content.root();
    engine = std::make_unique<tb::testing::CheckedEngine>(config);
    return *engine;
  }

  // A hub object carrying the chosen managers, made active at the end so
  // that every component exists when the hub's Awake runs.
  tb::SceneObject* MakeHubObject(const HubParts& parts = {}, const std::string& name = "Managers") {
    if (!engine) StartEngine();
    tb::SceneObject* o = tb::SceneObject::Create(name);
    o->SetActive(false);
    o->AddComponent<Managers>();
    if (parts.level) o->AddComponent<LevelManager>();
    if (parts.archive) o->AddComponent<ArchiveManager>();
    if (parts.materials) o->AddComponent<MaterialManager>();
    if (parts.sprites) o->AddComponent<SpriteManager>();
    if (parts.colors) o->AddComponent<ColorManager>();
    if (parts.prefabs) o->AddComponent<PrefabManager>();
    if (parts.animCurves) o->AddComponent<AnimationCurveManager>();
    if (parts.ad) {
      if (parts.startingAD)
        o->AddComponent<StartingAD>();
      else
        o->AddComponent<ADManagerBase>();
    }
    if (parts.audio) o->AddComponent<AudioManager>();
    if (parts.haptic) o->AddComponent<HapticManager>();
    if (parts.objectPool) o->AddComponent<ObjectPoolManager>();
    if (parts.virtualCamera) o->AddComponent<VirtualCameraManager>();
    return o;
  }
  Managers* MakeHub(const HubParts& parts = {}) {
    tb::SceneObject* o = MakeHubObject(parts);
    o->SetActive(true);
    return o->GetComponent<Managers>();
  }

  void Step(int frames = 1, double dt = kFrame64) { engine->StepFrames(frames, dt); }

  archivetest::ArchiveEnvironment data;
  ContentFolder content;
  std::unique_ptr<tb::testing::CheckedEngine> engine;  // validates after every frame
};

}  // namespace managerstest
