// The block tests' stand-ins, their content folder and the fixture.
#include <algorithm>
#include <fstream>

#include "blocks/QZBlockPartBase.h"
#include "engine/core/Time.h"
#include "tests/blocks/BlocksTestSupport.h"
#include "tests/engine/storage/TempFolder.h"

namespace blockstest {

REGISTER_COMPONENT(FakeEffect);
REGISTER_COMPONENT(RecordingPostEvent);
REGISTER_COMPONENT(RecordingFinishAction);
REGISTER_COMPONENT(FakeAnimationRelay);

void RecordingPostEvent::ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/, bool executeInstantly) {
  runs.push_back({executeInstantly, tb::Time::timeAsDouble()});
}

void RecordingFinishAction::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                 OnComplete onComplete) {
  // Count and time are stored before completion is invoked, so a callback that reads them sees
  // this run included. Completion comes within the same call, so the scene takes no game time.
  ++scenes;
  sceneTime = tb::Time::timeAsDouble();
  _InvokeCompleteEvent(blockBuilder, onComplete);
}

// Both statics are set up on the first call only; later calls return the same path. Whatever a
// test writes into this folder is therefore seen by the tests after it in the same process.
const std::filesystem::path& TestContent() {
  static tbtest::TempFolder folder;
  static const bool filled = [] {
    std::filesystem::copy(TB_CONTENT_DIR, folder.path(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(folder / "Prefabs/Effect");
    for (const auto& [kind, name] : {std::pair{10226, "QZPfEffectBlockPartAdded"},
                                     {10228, "QZPfEffectShootCar"},
                                     {10229, "QZPfEffectBlockPieceMerged"},
                                     {10230, "QZPfEffectBulletFired"}}) {
      std::ofstream(folder / ("Prefabs/Effect/" + std::string(name) + ".json"))
          << tb::Json{{"name", name}, {"components", {{{"type", "FakeEffect"}, {"kind", kind}}}}}.dump();
    }
    return true;
  }();
  (void)filled;
  return folder.path();
}

namespace {

tb::Json PartJson(const std::string& name) {
  return {{"name", name},
          {"components",
           {{{"type", "MeshFilter"}, {"mesh", {{"asset", "Meshes/Cube"}}}},
            {{"type", "MeshRenderer"}, {"materials", {{{"asset", "Materials/ToyBrown"}}}}},
            {{"type", "MeshOutline"}},
            {{"type", "BoxCollider"}},
            {{"type", "Rigidbody"}, {"isKinematic", true}},
            {{"type", "QZBlockPartBase"}}}}};
}

tb::Json PartsJson(const std::vector<std::string>& names) {
  tb::Json out = tb::Json::array();
  for (const std::string& n : names) out.push_back(PartJson(n));
  return out;
}

}  // namespace

// References are paths from the figure's root, so the strings here must match the child names
// built further down: part P0 of a figure named F is written as F/Pivot/Anim/P0. Renaming a child
// means changing its references too.
tb::Json FigureJson(const FigureSpec& spec) {
  const std::string& n = spec.name;
  auto ref = [&n](const std::string& path) { return tb::Json{{"ref", n + "/" + path}}; };
  tb::Json steps = tb::Json::array();
  for (std::size_t i = 0; i < spec.steps.size(); ++i) {
    tb::Json slots = tb::Json::array();
    for (const std::string& p : spec.steps[i]) slots.push_back({{"BlockPart", ref("Pivot/Anim/" + p)}});
    tb::Json step = {{"BlockParts", slots}};
    // stepEvents may be shorter than steps; a step past its end gets no PostEvent field at all.
    if (i < spec.stepEvents.size()) {
      tb::Json events = tb::Json::array();
      // An empty name becomes a null entry instead of being dropped, so the later events keep
      // their positions.
      for (const std::string& e : spec.stepEvents[i]) events.push_back(e.empty() ? tb::Json() : ref("Events/" + e));
      step["PostEvent"] = events;
    }
    steps.push_back(step);
  }
  tb::Json builder = {{"type", "QZPfBlockBuilderBase"},
                      {"_pivotRotator", ref("Pivot")},
                      {"_centerOfSubSet", ref("Pivot/Center")},
                      {"_blockType", spec.blockType},
                      {"_rootBasePart", ref("Pivot/Base")},
                      {"_rootForAnim", ref("Pivot/Anim")},
                      {"_rootForNoAnim", ref("Pivot/NoAnim")},
                      {"_posLever", ref("Pivot/Lever")},
                      {"_blocks", steps}};
  // array() is spelled out because plain braces around a single json value can be taken as a copy
  // of that value, not as a list of one.
  tb::Json components = tb::Json::array({builder});
  if (spec.ticker) components.push_back({{"type", "QZPfBlockBuilderMoneyEvent"}});
  if (spec.goal) {
    // Without goals of its own, a figure gets one goal that asks for one piece of type 1.
    tb::Json goals = spec.goals.is_null()
                         ? tb::Json::array({{{"PieceItems", tb::Json::array({{{"PieceType", 1}, {"PieceCount", 1}}})}}})
                         : spec.goals;
    components.push_back({{"type", "QZBlockPartGoal"}, {"_blockPieceGoal", goals}});
  }
  if (spec.finish) {
    tb::Json finish = {{"type", spec.finishType}};
    // update() overwrites equal keys, so a finish field named type would replace finishType.
    finish.update(spec.finishFields);
    components.push_back(finish);
  }
  tb::Json events = tb::Json::array();
  for (const std::string& e : spec.events) {
    tb::Json fields = {{"type", "RecordingPostEvent"}};
    // The key is tested first because operator[] on a const json must not be given a missing key.
    if (spec.eventFields.contains(e)) fields.update(spec.eventFields[e]);
    events.push_back({{"name", e}, {"components", tb::Json::array({fields})}});
  }
  tb::Json base = tb::Json::array();
  for (const std::string& b : spec.base) {
    tb::Json part = PartJson(b);
    base.push_back(part);
  }
  // An empty twins list means the same names as anim, not a figure without twins.
  const std::vector<std::string>& twins = spec.twins.empty() ? spec.anim : spec.twins;
  tb::Json children = {{{"name", "Pivot"},
                        {"children",
                         {{{"name", "Center"}, {"transform", {{"position", {0, 1, 0}}}}},
                          {{"name", "Lever"}, {"transform", {{"position", {0, 1, 1}}}}},
                          {{"name", "Base"}, {"children", base}},
                          {{"name", "Anim"}, {"children", PartsJson(spec.anim)}},
                          {{"name", "NoAnim"}, {"children", PartsJson(twins)}}}}},
                       {{"name", "Events"}, {"children", events}}};
  for (const tb::Json& o : spec.scene) children.push_back(o);
  return {{"name", n}, {"components", components}, {"children", children}};
}

tb::Json Obj(const std::string& name, tb::Json components, tb::Json children, std::array<float, 3> at) {
  // An argument written as {} arrives as null; it is turned into an empty array so that both
  // fields are arrays in the result.
  if (components.is_null()) components = tb::Json::array();
  if (children.is_null()) children = tb::Json::array();
  return {{"name", name},
          {"transform", {{"position", {at[0], at[1], at[2]}}}},
          {"components", components},
          {"children", children}};
}

// Gives one part per step: 3 yields parts P0, P1 and P2, placed one after the other. Zero yields a
// figure with no parts and no steps.
FigureSpec LinearFigure(int steps) {
  FigureSpec spec;
  for (int i = 0; i < steps; ++i) {
    spec.anim.push_back("P" + std::to_string(i));
    spec.steps.push_back({"P" + std::to_string(i)});
  }
  return spec;
}

BlocksTest::BlocksTest() {
  // The list of starts is static and outlives a test, so it is emptied before the engine exists
  // and can start an effect.
  FakeEffect::Starts().clear();
  tb::EngineConfig config;
  config.content_dir = TestContent();
  engine = std::make_unique<tb::testing::CheckedEngine>(config);
  tb::SceneObject* hubObject = engine->Instantiate("Prefabs/Managers");
  hub = hubObject ? hubObject->GetComponent<Managers>() : nullptr;
  EXPECT_NE(hub, nullptr);
}

BlocksTest::~BlocksTest() {
  // The live objects go first, while the templates they were made from still exist.
  engine.reset();
  templates_.clear();
}

tb::SceneObject* BlocksTest::Spawn(const tb::Json& templateJson) {
  std::string error;
  auto tree = engine->resources().Parse(templateJson.dump(), "test template", error);
  // A template that does not parse fails the test and yields null, so callers must expect null
  // from here and from SpawnFigure.
  EXPECT_TRUE(tree) << error;
  if (!tree) return nullptr;
  tb::SceneObject* live = engine->Instantiate(*tree);
  templates_.push_back(std::move(tree));
  return live;
}

QZPfBlockBuilderBase* BlocksTest::SpawnFigure(const FigureSpec& spec) {
  tb::SceneObject* o = Spawn(FigureJson(spec));
  return o ? o->GetComponent<QZPfBlockBuilderBase>() : nullptr;
}

QZBlockPartBase* BlocksTest::AnimPart(QZPfBlockBuilderBase* figure, const std::string& name) const {
  tb::Transform* t = figure->transform()->Find("Pivot/Anim/" + name);
  return t ? t->GetComponent<QZBlockPartBase>() : nullptr;
}

QZBlockPartBase* BlocksTest::TwinPart(QZPfBlockBuilderBase* figure, const std::string& name) const {
  tb::Transform* t = figure->transform()->Find("Pivot/NoAnim/" + name);
  return t ? t->GetComponent<QZBlockPartBase>() : nullptr;
}

// Looks at scene roots only, so parts still inside a figure do not count. A root queued for
// destruction may still be listed and is left out.
int BlocksTest::DropInCopyCount() const {
  int count = 0;
  for (const auto& root : engine->roots())
    if (root->alive() && !root->destroyQueued() && root->GetComponent<QZBlockPartBase>()) ++count;
  return count;
}

}  // namespace blockstest
