// Shared helpers of the block tests: the game's content copied into a folder
// of its own with stand-ins for the pooled effects, an engine on it with the
// game's manager hub, figures and boards built from JSON, recording post
// events and finish actions, and frame stepping at 1/60 or 1/64 s with the
// engine's invariants checked after every frame.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "blocks/QZBlockFinishActionBase.h"
#include "blocks/QZBlockPartPrePostEventBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/storage/Json.h"
#include "managers/IAnimationEventReceiver.h"
#include "managers/IEffectBurst.h"
#include "managers/IObjectPool.h"
#include "managers/Managers.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"
#include "tests/support/FakeEffect.h"

namespace blockstest {

inline constexpr double kFrame60 = 1.0 / 60.0;
inline constexpr double kFrame64 = 1.0 / 64.0;

using testsupport::FakeEffect;

// The relay of an animation's event: Fire() calls the callback its owner set.
class FakeAnimationRelay : public tb::Component, public IAnimationEventReceiver {
 public:
  void set_OnFireAnimationEvent(tb::Callback<> callback) override { onFire = std::move(callback); }
  void Fire() const { onFire(); }
  tb::Callback<> onFire;
};

// A post event that records what the builder asks of it.
class RecordingPostEvent : public QZBlockPartPrePostEventBase {
 public:
  struct Run {
    bool instantly;
    double time;
  };
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;
  void Cleaup() override { ++cleanups; }
  void SetAnimationSpeed(float speed) override { lastSpeed = speed; }
  void NotifyBlockPartShowingSilhouette(bool isSilhouette) override { silhouette = isSilhouette; }
  std::vector<Run> runs;
  int cleanups = 0;
  float lastSpeed = -1.0f;
  bool silhouette = false;
  static void Describe(tb::Fields<RecordingPostEvent>& f) { f.Inherit<QZBlockPartPrePostEventBase>(); }
};

// A figure's own finish action: counts its scenes and passes the callback on at once.
class RecordingFinishAction : public QZBlockFinishActionBase {
 public:
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  int scenes = 0;
  double sceneTime = -1;
  static void Describe(tb::Fields<RecordingFinishAction>& f) { f.Inherit<QZBlockFinishActionBase>(); }
};

// The game's content and the effect stand-ins, copied once per run.
const std::filesystem::path& TestContent();

// A figure template built in code: named parts (twins default to the same
// names), steps of part names, optional recording post events per step.
struct FigureSpec {
  std::string name = "Fig";
  std::vector<std::string> base = {"Stand"};
  std::vector<std::string> anim;
  std::vector<std::string> twins;  // empty: the same names as anim
  std::vector<std::vector<std::string>> steps;
  std::vector<std::vector<std::string>> stepEvents;  // event object names per step
  std::vector<std::string> events;                   // event objects (RecordingPostEvent)
  tb::Json eventFields = tb::Json::object();         // name -> fields of that event
  tb::Json goals;                                    // null: one entry {Level1: 1}
  bool ticker = true, goal = true, finish = true;
  std::string finishType = "QZBlockFinishActionBase";
  tb::Json finishFields = tb::Json::object();  // more fields of the finish action
  tb::Json scene = tb::Json::array();          // more objects under the figure's root
  int blockType = 701;
};
tb::Json FigureJson(const FigureSpec& spec);
// A template object: its components, its children and its local position.
tb::Json Obj(const std::string& name, tb::Json components = tb::Json::array(), tb::Json children = tb::Json::array(),
             std::array<float, 3> at = {0, 0, 0});
// A reference to an object of a figure named "Fig" (the FigureSpec default).
inline tb::Json Ref(const std::string& path) { return {{"ref", "Fig/" + path}}; }
// Parts "P0".."Pn-1", step i showing part Pi.
FigureSpec LinearFigure(int steps);

class BlocksTest : public ::testing::Test {
 protected:
  BlocksTest();
  ~BlocksTest() override;

  void Step(int frames = 1, double dt = kFrame64) { engine->StepFrames(frames, dt); }
  // Parses a template and instantiates it; null (a test failure) on a parse error.
  tb::SceneObject* Spawn(const tb::Json& templateJson);
  QZPfBlockBuilderBase* SpawnFigure(const FigureSpec& spec);
  QZBlockPartBase* AnimPart(QZPfBlockBuilderBase* figure, const std::string& name) const;
  QZBlockPartBase* TwinPart(QZPfBlockBuilderBase* figure, const std::string& name) const;

  ArchiveStatus& Status() { return hub->Archive()->Status(); }
  ObjectPoolManager& Pool() { return *hub->ObjectPool(); }
  tb::AudioRecorder& Audio() { return engine->System<tb::AudioRecorder>(); }
  tb::Haptics& Haptic() { return engine->System<tb::Haptics>(); }
  // Parts standing at the scene root: the builder's falling drop-in copies.
  int DropInCopyCount() const;

  archivetest::ArchiveEnvironment data;
  std::unique_ptr<tb::testing::CheckedEngine> engine;
  Managers* hub = nullptr;

 private:
  std::vector<std::unique_ptr<tb::SceneObject>> templates_;
};

}  // namespace blockstest
