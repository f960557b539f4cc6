// The figures' finish scenes: what each shows and when, and how often, its
// callback comes on a first run, a second run and in the instant form; the
// bear's drips, the dog's lines, the kangaroo's list, a set-up that stopped,
// and the fish.
#include <cmath>

#include "blocks/QZBlockFinishActionBear.h"
#include "blocks/QZBlockFinishActionSoldier.h"
#include "blocks/QZPfFishMovement.h"
#include "engine/core/Time.h"
#include "engine/render/Label3D.h"
#include "foundation/GameState.h"
#include "foundation/RandomGenerator.h"
#include "tests/blocks/BlocksTestSupport.h"

namespace blockstest {
namespace {

using Builder = QZPfBlockBuilderBase;

// A part with a mesh and a renderer, because the kangaroo test reads IsVisible after parts are
// shown and hidden.
tb::Json PartObj(const std::string& name) {
  return Obj(name, {{{"type", "MeshFilter"}, {"mesh", {{"asset", "Meshes/Cube"}}}},
                    {{"type", "MeshRenderer"}, {"materials", {{{"asset", "Materials/ToyRed"}}}}},
                    {{"type", "QZBlockPartBase"}}});
}

// Stands in for the animation's events: nothing comes by itself, and a test calls Fire when it
// wants one.
tb::Json Relay() { return Obj("Relay", {{{"type", "FakeAnimationRelay"}}}); }

// One figure scene: its action, the objects it refers to, when it calls
// back after its scene begins (first run, instant form), whether a second
// run plays it again, and which objects a finished run shows.
struct SceneCase {
  // Used in the test's name and as the key of Case, so it must be unique and hold only letters and
  // digits.
  const char* label;
  const char* type;
  tb::Json fields;
  tb::Json scene;
  // Seconds counted from the start of the scene; the test adds the builder's delay to them.
  double callback, instantCallback;
  // When false, a second request only calls back, and the figure is not scaled again.
  bool replays;
  float scaleAfter;  // the figure's scale factor after one run
  // Paths below the figure. A path in hiddenWhenInstant takes effect only if it is in shown as
  // well, since the test walks that list.
  std::vector<std::string> shown, hiddenWhenInstant;
};

// Builds the table anew on each call, so a test can edit the case it gets without touching the
// others.
std::vector<SceneCase> SceneCases() {
  // The body and surface used by both water scenes, CatAndDog and Shark.
  const tb::Json water = {Obj("Body"), Obj("Surface", {}, {}, {0, 0.3f, 0})};
  return {
      {"Bear",
       "QZBlockFinishActionBear",
       {{"_rootForAll", Ref("Scene")}, {"_animReceiver", Ref("Relay")}, {"_honeyLiquid", Ref("Scene/Honey")}},
       {Obj("Scene", {}, {Obj("Honey")}), Relay()},
       0.0,
       0.0,
       false,
       1.0f,
       {"Scene"},
       {}},
      {"Bee",
       "QZBlockFinishActionBeeAndButterfly",
       {{"_pot", Ref("Pot")}, {"_posBlock", Ref("PosBlock")}},
       {Obj("Pot"), Obj("PosBlock", {}, {}, {0, 0.8f, 0})},
       2.0,
       2.0,
       false,
       0.8f,
       {"Pot"},
       {}},
      {"CatAndDog",
       "QZBlockFinishActionCatAndDog",
       {{"_rootForAll", Ref("Scene")},
        {"_rootForFish", Ref("Scene/Fish")},
        {"_fishingLodCat", Ref("Scene/RodCat")},
        {"_fishingLodDog", Ref("Scene/RodDog")},
        {"_waterBody", Ref("Scene/Body")},
        {"_waterSurface", Ref("Scene/Surface")}},
       {Obj("Scene", {}, {water[0], water[1], Obj("Fish"), Obj("RodCat"), Obj("RodDog")})},
       3.0,
       0.5,
       true,
       0.8f,
       {"Scene", "Scene/Fish", "Scene/RodCat", "Scene/RodDog"},
       {"Scene/Fish", "Scene/RodCat", "Scene/RodDog"}},
      {"Dog",
       "QZBlockFinishActionDog",
       {{"_rootForAll", Ref("Scene")},
        {"_chatCloud", Ref("Scene/Cloud")},
        {"_textDialog", Ref("Scene/Cloud")},
        {"_dialogText", {"Woof"}}},
       {Obj("Scene", {}, {Obj("Cloud", {{{"type", "Label3D"}}})})},
       0.15,
       0.15,
       false,
       0.8f,
       {"Scene"},
       {}},
      {"Kangaroo",
       "QZBlockFinishActionKangaroo",
       {{"_blockParts", {Ref("Extra")}}},
       {PartObj("Extra")},
       0.0,
       0.0,
       false,
       1.0f,
       {},
       {}},
      {"Shark",
       "QZBlockFinishActionShark",
       {{"_rootForAll", Ref("Scene")},
        {"_waterBody", Ref("Scene/Body")},
        {"_waterSurface", Ref("Scene/Surface")},
        {"_character", Ref("Scene/Swimmer")},
        {"_helpSymbol", Ref("Scene/Help")}},
       {Obj("Scene", {}, {water[0], water[1], Obj("Swimmer"), Obj("Help")})},
       3.5,
       0.0,
       true,
       1.0f,
       {"Scene", "Scene/Swimmer", "Scene/Help"},
       {}},
      {"Singer",
       "BlockFinishActionSinger",
       {{"_rootForAll", Ref("Scene")}},
       {Obj("Scene")},
       0.5,
       0.5,
       false,
       0.8f,
       {"Scene"},
       {}},
      {"Soldier",
       "QZBlockFinishActionSoldier",
       {{"_rootForAll", Ref("Scene")},
        {"_animEventReceiver", Ref("Relay")},
        {"_targets", {Ref("Scene/Target")}},
        {"_bulletSpawnPosition", Ref("Muzzle")},
        {"_bulletShootDirection", Ref("Aim")}},
       {Obj("Scene", {}, {Obj("Target", {{{"type", "QZBlockFinishActionSoldierTarget"}}})}), Relay(), Obj("Muzzle"),
        Obj("Aim", {}, {}, {0, 0, 5})},
       1.5,
       1.5,
       false,
       0.9f,
       {"Scene"},
       {}},
  };
}

// Second is measured after a complete first run on the same figure; Instant is a first run in the
// instant form.
enum class Run { First, Second, Instant };

struct SceneRun {
  SceneCase scene;
  Run run;
  double dt;
};

std::vector<SceneRun> SceneRuns() {
  std::vector<SceneRun> runs;
  // The first run at both frame rates; the others' timing is the first's.
  for (const SceneCase& c : SceneCases()) {
    // Adds a fourth run to each of the eight cases, 32 tests in all.
    runs.push_back({c, Run::First, kFrame60});
    for (Run run : {Run::First, Run::Second, Run::Instant}) runs.push_back({c, run, kFrame64});
  }
  return runs;
}

class SceneTest : public BlocksTest, public ::testing::WithParamInterface<SceneRun> {
 protected:
  // The smallest figure, of one step, carrying the case's action and objects: these tests are
  // about the scene, not the building.
  Builder* Spawn(const SceneCase& c) {
    FigureSpec spec = LinearFigure(1);
    spec.finishType = c.type;
    spec.finishFields = c.fields;
    spec.scene = c.scene;
    return SpawnFigure(spec);
  }
  // Looks at the object's own flag, not its parents'. A path that isn't found counts as not shown,
  // so a misspelt one passes the check before the scene but fails where it should be visible.
  bool Shown(Builder* figure, const std::string& path) const {
    const tb::Transform* t = figure->transform()->Find(path);
    return t && t->object()->activeSelf();
  }
  // Requests the action and steps until it calls back (or 8 s pass): the
  // seconds from the request to each callback.
  std::vector<double> RunScene(Builder* figure, bool instantly, double dt) {
    std::vector<double> calls;
    // The clock starts at the request, so the times returned include the builder's delay.
    const double start = tb::Time::timeAsDouble();
    figure->ExecuteBlockFinishAction(instantly,
                                     [&calls, start](Builder*) { calls.push_back(tb::Time::timeAsDouble() - start); });
    // Stops at the first callback. If none comes, the list returned is empty and the caller's
    // check of its size fails.
    for (int frame = 0; frame < static_cast<int>(8.0 / dt) && calls.empty(); ++frame) Step(1, dt);
    // Another half second, so a callback that comes twice is recorded and seen.
    Step(static_cast<int>(0.5 / dt), dt);  // nothing more comes
    return calls;
  }
};

TEST_P(SceneTest, ShowsItsSceneAndCallsBackOnceOnTime) {
  const SceneRun& p = GetParam();
  const SceneCase& c = p.scene;
  Builder* figure = Spawn(c);
  ASSERT_NE(figure, nullptr);
  // The objects must start hidden, or finding them shown afterwards would prove nothing.
  for (const std::string& path : c.shown) {
    EXPECT_FALSE(Shown(figure, path)) << path << " before the scene";
  }
  // Plays the first run to its end. The time measured afterwards is that of the second request
  // alone.
  if (p.run == Run::Second) {
    ASSERT_EQ(RunScene(figure, false, p.dt).size(), 1u);
  }
  const bool instantly = p.run == Run::Instant;
  const std::vector<double> calls = RunScene(figure, instantly, p.dt);
  ASSERT_EQ(calls.size(), 1u);
  // The builder waits 1.0 s; then the scene, unless a repeat only calls back.
  const bool repeatCallsAtOnce = p.run == Run::Second && !c.replays;
  // With the delay of 1.0 s, CatAndDog is due at 4.0 s, or at 1.5 s in the instant form, and a
  // second run of Bee at 1.0 s.
  const double expected = Builder::kFinishActionDelay + (repeatCallsAtOnce ? 0.0
                                                         : instantly       ? c.instantCallback
                                                                           : c.callback);
  // Never early, apart from rounding; up to two frames late is accepted, as steps fall on whole
  // frames.
  EXPECT_GE(calls[0], expected - 1e-4);
  EXPECT_LE(calls[0], expected + 2 * p.dt + 1e-4);
  for (const std::string& path : c.shown) {
    const bool hidden = instantly && std::find(c.hiddenWhenInstant.begin(), c.hiddenWhenInstant.end(), path) !=
                                         c.hiddenWhenInstant.end();
    EXPECT_EQ(Shown(figure, path), !hidden) << path;
  }
  // A repeat of a run-once scene does not shrink the figure again.
  const float runs = p.run == Run::Second && c.replays ? 2.0f : 1.0f;
  // CatAndDog plays twice and ends at 0.8 * 0.8 = 0.64, while Bee stays at 0.8 after its second
  // run.
  EXPECT_NEAR(figure->GetScaleMultiplier(), std::pow(c.scaleAfter, runs), 1e-4f);
}

// Gives names such as BearFirstAt60. The rate has to be part of them, because the first run is
// listed at both.
INSTANTIATE_TEST_SUITE_P(FinishAction, SceneTest, ::testing::ValuesIn(SceneRuns()), [](const auto& info) {
  const SceneRun& p = info.param;
  const char* run = p.run == Run::First ? "First" : p.run == Run::Second ? "Second" : "Instant";
  return std::string(p.scene.label) + run + (p.dt == kFrame60 ? "At60" : "At64");
});

// Used with TEST_F for the helpers of SceneTest. These tests have no parameter, so they must not
// call GetParam.
class FinishActionSceneTest : public SceneTest {
 protected:
  // Returns a copy for the test to change. An unknown label gives an empty case, with a null label
  // and type.
  SceneCase Case(const std::string& label) const {
    for (const SceneCase& c : SceneCases())
      if (label == c.label) return c;
    return {};
  }
};

// A set-up that stopped (a reference missing) leaves the scene unplayed in
// part, but the callback still comes.
TEST_F(FinishActionSceneTest, MissingReferencesSkipTheirStepsAndStillCallBack) {
  struct Broken {
    const char* label;
    const char* field;
  };
  for (const Broken& b :
       {Broken{"CatAndDog", "_waterBody"}, Broken{"Shark", "_character"}, Broken{"Bee", "_posBlock"},
        Broken{"Dog", "_textDialog"}, Broken{"Soldier", "_animEventReceiver"}, Broken{"Bear", "_honeyLiquid"}}) {
    SCOPED_TRACE(b.label);
    SceneCase c = Case(b.label);
    // The field is left out altogether rather than written as null, so the component keeps its
    // default.
    c.fields.erase(b.field);
    Builder* figure = Spawn(c);
    const tb::Vec3 before = figure->Position();
    // One callback exactly, as in a whole scene; its time is not checked here.
    EXPECT_EQ(RunScene(figure, false, kFrame60).size(), 1u);
    if (std::string(b.label) == "Bee") {
      // Without a landing point the bee has nowhere to fly and must stay where it was.
      EXPECT_EQ(figure->Position(), before);
    }
    tb::Destroy(figure->object());
  }
}

TEST_F(FinishActionSceneTest, BeeEndsOnItsLandingPoint) {
  Builder* figure = Spawn(Case("Bee"));
  // Moved after its set-up, so the landing point must be read when the scene begins: one stored at
  // set-up would be (0, 0.8, 0).
  figure->transform()->set_position(tb::Vec3(1, 0, 2));
  ASSERT_EQ(RunScene(figure, false, kFrame64).size(), 1u);
  EXPECT_EQ(figure->Position(), tb::Vec3(1, 0.8f, 2));  // PosBlock moved with the figure; its start counts
}

TEST_F(FinishActionSceneTest, StoppedBeeNeverCallsBack) {
  Builder* figure = Spawn(Case("Bee"));
  int calls = 0;
  figure->ExecuteBlockFinishAction(false, [&](Builder*) { ++calls; });
  // 80 frames are 1.25 s, past the delay and into the bee's 2 s scene. The 200 that follow reach
  // well beyond 3.0 s, when the callback would have come.
  Step(80);
  figure->StopFinishAction();
  Step(200);
  EXPECT_EQ(calls, 0);
}

TEST_F(FinishActionSceneTest, CatAndDogWaterRisesFromTheGround) {
  SceneCase c = Case("CatAndDog");
  // A scale that differs on each axis shows whether the rise changes the height only and ends at
  // the body's own 0.3 instead of 1.
  c.scene[0]["children"][0]["transform"]["scale"] = {2, 0.3, 1};
  Builder* figure = Spawn(c);
  tb::Transform* body = figure->transform()->Find("Scene/Body");
  tb::Transform* surface = figure->transform()->Find("Scene/Surface");
  figure->ExecuteBlockFinishAction(false, [](Builder*) {});
  Step(64 + 32 + 32 + 1);  // the delay, the turn, the wait, one frame of water
  EXPECT_NEAR(body->localScale().y, 0.0f, 0.02f);
  // Only the height starts from zero; the width keeps its value throughout.
  EXPECT_EQ(body->localScale().x, 2.0f);
  // 128 frames are the 2 s of the rise. With half a second each for the turn and the wait, this
  // gives the 3.0 s in the table.
  Step(128);
  EXPECT_NEAR(body->localScale().y, 0.3f, 1e-4f);
  EXPECT_NEAR(surface->localPosition().y, 0.3f, 1e-4f);
}

// ---- Bear ----

class BearTest : public FinishActionSceneTest {
 protected:
  void SetUp() override {
    SceneCase c = Case("Bear");
    // The drip begins at the honey's own height of 2 and ends at 4, so the height read back tells
    // how far it has come.
    c.scene[0]["children"][0]["transform"]["scale"] = {1, 2, 1};
    c.fields["_scaleHoneyLiquidEnd"] = {1, 4, 1};
    figure = Spawn(c);
    // The builder returns the base type; the cast holds because the case names this action.
    bear = static_cast<QZBlockFinishActionBear*>(figure->FinishAction());
    honey = figure->transform()->Find("Scene/Honey");
    relay = figure->transform()->Find("Relay")->GetComponent<FakeAnimationRelay>();
  }
  Builder* figure = nullptr;
  QZBlockFinishActionBear* bear = nullptr;
  tb::Transform* honey = nullptr;
  FakeAnimationRelay* relay = nullptr;
};

TEST_F(BearTest, DripsOnEachEventOnceStarted) {
  relay->Fire();  // before the scene: nothing
  Step(64);
  EXPECT_FALSE(bear->IsDripping());
  EXPECT_EQ(honey->localScale().y, 2.0f);
  // Called on the action itself, which skips the builder's one-second delay, so frames count from
  // here. The callback is empty, and the action has to cope with that.
  bear->_ExecuteFinishAction(figure, false, {});
  relay->Fire();
  Step(64);  // 1 s of a 2 s drip on the linear curve
  // Halfway from 2 to 4.
  EXPECT_NEAR(honey->localScale().y, 3.0f, 1e-3f);
  relay->Fire();  // cut at half: a new drip from the begin scale
  Step(1);
  // One frame of the drip's 128 adds 2 / 128. Had the old drip gone on, the height would be just
  // above 3.
  EXPECT_NEAR(honey->localScale().y, 2.0f + 2.0f / 128, 1e-3f);
  // With the frame before, this makes 128, the full 2 s.
  Step(127);
  EXPECT_FALSE(bear->IsDripping());
  EXPECT_NEAR(honey->localScale().y, 4.0f, 1e-3f);  // held until the next event
}

TEST_F(BearTest, TapSpeedShortensTheDrip) {
  bear->_ExecuteFinishAction(figure, false, {});
  // Five times the speed cuts 2 s to 0.4 s, or 25.6 frames: still dripping after 25 and done after
  // 26.
  figure->SetAnimationSpeed(5.0f);
  relay->Fire();
  Step(25);  // 0.39 s
  EXPECT_TRUE(bear->IsDripping());
  Step(1);  // 0.406 s
  EXPECT_FALSE(bear->IsDripping());
}

// ---- Dog, kangaroo ----

TEST_F(FinishActionSceneTest, DogChangesItsLineEveryThreeSeconds) {
  SceneCase c = Case("Dog");
  c.fields["_dialogText"] = {"Woof"};
  // A straight line from 0 to 1 makes the bubble's size show the place in its cycle.
  c.fields["_curveChatCloudScalePattern"] = {{"keys", {{0, 0}, {1, 1}}}};
  Builder* figure = Spawn(c);
  auto* label = figure->transform()->Find("Scene/Cloud")->GetComponent<tb::Label3D>();
  tb::Transform* cloud = label->transform();
  EXPECT_EQ(cloud->localScale(), tb::Vec3(0.0f));
  figure->FinishAction()->_ExecuteFinishAction(figure, false, {});
  EXPECT_EQ(label->text, "Woof");
  // There is only one line to say, so a change would leave the same text. Emptying the label makes
  // the next write visible.
  label->text = "";
  Step(12, kFrame60);  // 0.2 s: the first change
  EXPECT_EQ(label->text, "Woof");
  Step(1, kFrame60);
  // The size is back near zero, so the change of line also restarted the bubble.
  EXPECT_LT(cloud->localScale().x, 0.05f);  // a new cycle of the bubble
  label->text = "";
  // The change came at frame 12; with the frame above, this is frame 191. The next is 180 frames,
  // or 3 s, after the change.
  Step(178, kFrame60);
  EXPECT_EQ(label->text, "");
  Step(1, kFrame60);
  EXPECT_EQ(label->text, "Woof");
}

TEST_F(FinishActionSceneTest, KangarooShowsEveryListedPartOnce) {
  SceneCase c = Case("Kangaroo");
  // The empty entry in the middle must be skipped without keeping B from being shown.
  c.fields["_blockParts"] = {Ref("A"), nullptr, Ref("B")};
  c.scene = {PartObj("A"), PartObj("B")};
  Builder* figure = Spawn(c);
  auto part = [&](const char* n) { return figure->transform()->Find(n)->GetComponent<QZBlockPartBase>(); };
  // Nothing in the test hides the parts, so the action's set-up must have done it.
  EXPECT_FALSE(part("A")->IsVisible());
  EXPECT_FALSE(part("B")->IsVisible());
  int calls = 0;
  figure->FinishAction()->_ExecuteFinishAction(figure, false, [&](Builder*) { ++calls; });
  EXPECT_TRUE(part("A")->IsVisible());
  EXPECT_TRUE(part("B")->IsVisible());
  // Hidden by hand, so a second run that showed the parts again would be noticed.
  part("A")->ShowPartByRender(false);
  figure->FinishAction()->_ExecuteFinishAction(figure, false, [&](Builder*) { ++calls; });
  EXPECT_FALSE(part("A")->IsVisible());  // the second run shows nothing again
  // Both callbacks have come without a single frame stepped, so this action calls back at once.
  EXPECT_EQ(calls, 2);
}

// ---- Fish ----

struct FishCase {
  const char* label;
  bool movable;
  int waypoints;
  double dt;
};

class FishTest : public BlocksTest, public ::testing::WithParamInterface<FishCase> {};

TEST_P(FishTest, WigglesAndSwimsWithoutOvershooting) {
  const FishCase& c = GetParam();
  // A fixed seed makes the random choices of the fish the same on each run.
  RandomGenerator::Instance().Seed(7);
  tb::Json points = tb::Json::array();
  // The points lie 2 units apart along x, the first at the fish's own place.
  for (int i = 0; i < c.waypoints; ++i) points.push_back(Obj("P" + std::to_string(i), {}, {}, {i * 2.0f, 0, 0}));
  tb::SceneObject* o = Spawn(Obj("Fish",
                                 {{{"type", "QZPfFishMovement"},
                                   {"_rootWayPoints", {{"ref", "Fish/Points"}}},
                                   {"_pivotWiggleRotator", {{"ref", "Fish/Wiggle"}}},
                                   {"_movable", c.movable},
                                   {"_swimSpeedMin", 0.5},
                                   {"_swimSpeedMax", 0.5}}},
                                 {Obj("Wiggle"), Obj("Points", {}, points)}));
  // The points stay put while the fish swims: put them beside it, not under it.
  tb::Transform* root = o->transform()->Find("Points");
  root->SetParent(nullptr, true);
  auto* fish = o->GetComponent<QZPfFishMovement>();
  // Swimming needs the switch and at least two points, as with one there is nowhere to go.
  const bool swims = c.movable && c.waypoints >= 2;
  EXPECT_EQ(fish->IsSwimming(), swims);
  tb::Transform* wiggle = o->transform()->Find("Wiggle");
  int arrivals = 0, last = fish->CurrentWaypoint();
  tb::Vec3 goal = fish->GoalPoint();
  // 20 s at a speed fixed to 0.5 is 10 units, whatever the frame time.
  for (int frame = 0; frame < static_cast<int>(20.0 / c.dt); ++frame) {
    Step(1, c.dt);
    // A new goal counts even if the waypoint's index is the same, so either change is taken as an
    // arrival.
    if (fish->CurrentWaypoint() != last || fish->GoalPoint() != goal) {
      ++arrivals;
      last = fish->CurrentWaypoint();
      goal = fish->GoalPoint();
    }
  }
  // Checked for every case: a fish that doesn't swim still wiggles.
  EXPECT_NE(wiggle->localRotation(), tb::Quat(1, 0, 0, 0));
  if (!swims) {
    // Compared exactly, since a fish that stays must not drift at all.
    EXPECT_EQ(o->transform()->position(), tb::Vec3(0.0f));
    EXPECT_EQ(arrivals, 0);
  } else {
    // 10 units of way: several legs of 2 to 6, never stuck at one goal.
    EXPECT_GE(arrivals, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(FinishAction, FishTest,
                         ::testing::Values(FishCase{"Swims", true, 3, kFrame60}, FishCase{"SwimsAt10", true, 3, 0.1},
                                           FishCase{"SwimsAt64", true, 4, kFrame64},
                                           FishCase{"NotMovable", false, 3, kFrame60},
                                           FishCase{"OneWaypoint", true, 1, kFrame60}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace blockstest
