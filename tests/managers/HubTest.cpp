// The hub: start order, set-up inside the creation call, the start-up count,
// a second hub, missing managers, delayed calls and the toast.
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "managers/IUIEffectToastMessage.h"
#include "managers/QZSceneManager.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

// Takes the hub from its creation to its destruction: the start of its managers, the start-up
// count, duplicates, absent managers, delayed calls and toasts. Managers wrapped in Journaled
// write their type names into one journal, which shows which of them were initialised and in what
// order. The journal is a function-local static that outlives a test, so the fixture's constructor
// clears it. Tests that need a second run reset the engine and build a new hub, after which
// pointers to the old one must not be used.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A manager that writes its type into the journal when it is initialised.
template <class M>
class Journaled : public M {
 public:
  void Initialize() override {
    // The entry is written before the base class runs, so the journal holds the order in which the
    // calls begin. typeid(M) names the wrapped type rather than Journaled<M>, which is why the
    // expected names are plain.
    Journal().push_back(tb::Demangle(typeid(M).name()));
    M::Initialize();
  }
};

class HubTest : public ManagersTest {
 protected:
  HubTest() { Journal().clear(); }

  // A hub whose managers journal their Initialize.
  tb::SceneObject* MakeJournaledHub(const std::string& name = "Managers") {
    if (!engine) StartEngine();
    tb::SceneObject* o = tb::SceneObject::Create(name);
    // The object is made inactive before the components go on and is returned that way. Set-up
    // therefore waits for the caller's SetActive(true), when the twelve managers are in place.
    o->SetActive(false);
    o->AddComponent<Managers>();
    o->AddComponent<Journaled<LevelManager>>();
    o->AddComponent<Journaled<ArchiveManager>>();
    o->AddComponent<Journaled<MaterialManager>>();
    o->AddComponent<Journaled<SpriteManager>>();
    o->AddComponent<Journaled<ColorManager>>();
    o->AddComponent<Journaled<PrefabManager>>();
    o->AddComponent<Journaled<AnimationCurveManager>>();
    o->AddComponent<Journaled<StartingAD>>();
    o->AddComponent<Journaled<AudioManager>>();
    o->AddComponent<Journaled<HapticManager>>();
    o->AddComponent<Journaled<ObjectPoolManager>>();
    o->AddComponent<Journaled<VirtualCameraManager>>();
    return o;
  }
};

TEST_F(HubTest, SetUpStartsTheManagersInOrderInsideTheCreationCall) {
  tb::SceneObject* o = MakeJournaledHub();
  // Added in another order than the start order: the hub's order wins.
  o->SetActive(true);
  const std::vector<std::string> order = {
      "LevelManager", "ArchiveManager", "MaterialManager",       "SpriteManager",
      "ColorManager", "PrefabManager",  "AnimationCurveManager", "managerstest::StartingAD",
      "AudioManager", "HapticManager",  "ObjectPoolManager",     "VirtualCameraManager"};
  // No frame has been stepped yet, so the managers were initialised within the SetActive call
  // itself.
  EXPECT_EQ(Journal(), order);
  Managers* hub = Managers::Instance();
  ASSERT_EQ(hub, o->GetComponent<Managers>());
  EXPECT_EQ(hub->Level()->status(), ManagerStatus::Started);
  EXPECT_EQ(hub->Archive()->Items().Money(), 50.0f) << "the save files are loaded before the hub is returned";
  EXPECT_EQ(hub->LayerMaskAll(), -1);
  EXPECT_EQ(engine->System<tb::Screen>().sleepTimeout, tb::Screen::kNeverSleep);
  EXPECT_TRUE(o->survivesSceneLoad());
  Step(5);
  EXPECT_EQ(Journal().size(), order.size()) << "each Initialize runs once";
}

TEST_F(HubTest, StartUpCountEndsInFrameTwoWhenEveryManagerStarts) {
  for (double dt : {kFrame60, kFrame64}) {
    SCOPED_TRACE(dt);
    // Each frame length gets a fresh engine and hub. The same two frames are expected at 1/60 s
    // and 1/64 s, so the count goes by frames and not by seconds.
    engine.reset();
    StartEngine();
    HubParts parts;
    parts.audio = false;  // without its source anchor it never reports Started
    Managers* hub = MakeHub(parts);
    EXPECT_TRUE(hub->IsStartingUp());
    Step(1, dt);
    EXPECT_TRUE(hub->IsStartingUp()) << "frame 1 counts";
    Step(1, dt);
    EXPECT_FALSE(hub->IsStartingUp()) << "frame 2 ends it";
  }
}

TEST_F(HubTest, AManagerThatNeverStartsKeepsTheCountGoingAndChangesNothingElse) {
  HubParts parts;
  parts.startingAD = false;  // the base ad manager has no dispatcher
  Managers* hub = MakeHub(parts);
  tb::LogCapture log;
  // Far more than the two frames a complete start takes. The ad manager is present but stays in
  // Shutdown, and this holds the count open; a manager that is absent does not.
  Step(30);
  EXPECT_TRUE(hub->IsStartingUp());
  EXPECT_EQ(hub->AD()->status(), ManagerStatus::Shutdown);
  EXPECT_EQ(hub->Haptic()->status(), ManagerStatus::Started);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HubTest, ASecondHubDestroysItselfBeforeItsManagersStart) {
  Managers* first = MakeHub();
  Journal().clear();
  // A handle and not a raw pointer, because the object destroys itself and the handle then tests
  // false.
  tb::Handle<tb::SceneObject> second = MakeJournaledHub("Managers2");
  second->SetActive(true);
  // The duplicate is turned away during activation, before any Initialize, while its object may
  // last until the next frame.
  EXPECT_TRUE(Journal().empty());
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Managers::Instance(), first);

  // Across a scene load the first stays, with its managers.
  content.Write("Scenes/next", R"({"objects": [{"name": "Other"}]})");
  engine->LoadScene("next");
  Step();
  EXPECT_EQ(Managers::Instance(), first);
  EXPECT_NE(first->Level(), nullptr);
}

TEST_F(HubTest, AMissingManagerIsLoggedOnceAndSkipped) {
  HubParts parts;
  parts.objectPool = false;
  parts.audio = false;
  // The capture has to exist before the hub, because the errors are logged while the hub is being
  // created.
  tb::LogCapture log;
  Managers* hub = MakeHub(parts);
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "ObjectPoolManager"), 1);
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "AudioManager"), 1);
  EXPECT_EQ(hub->ObjectPool(), nullptr);
  hub->ShowMessageNotEnough("Not enough Gem");
  Step(3);
  EXPECT_FALSE(hub->IsStartingUp()) << "the count covers the managers present";
  EXPECT_EQ(hub->VirtualCamera()->status(), ManagerStatus::Started);
  // Still the two errors from creation: neither the toast request without a pool nor the three
  // frames added another.
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 2);
}

// Runs before the hub's own Awake (a lower execution order) and reads the hub.
class EarlyReader : public tb::Component {
 public:
  static constexpr int kExecutionOrder = -20;
  void Awake() override {
    Managers* hub = Managers::Instance();
    sawStartedLevel = hub && hub->Level() && hub->Level()->status() == ManagerStatus::Started;
  }
  bool sawStartedLevel = false;
};

TEST_F(HubTest, InstanceReadBeforeTheHubsOwnAwakeGivesASetUpHub) {
  tb::SceneObject* o = MakeJournaledHub();
  // As a child of the inactive hub object the reader wakes in the same SetActive call, and its
  // lower execution order puts its Awake ahead of the hub's. Reading Instance() there has to
  // trigger the whole set-up.
  EarlyReader* reader = tb::SceneObject::Create("Reader", o)->AddComponent<EarlyReader>();
  o->SetActive(true);
  EXPECT_TRUE(reader->sawStartedLevel);
  EXPECT_EQ(Journal().size(), 12u) << "the hub's later Awake does not set up again";
}

TEST_F(HubTest, NoHubGivesNullAndTheNextReadLooksAgain) {
  StartEngine();
  EXPECT_EQ(Managers::Instance(), nullptr);
  Managers* hub = MakeHub();
  // The null read above must not be remembered, or the new hub would not be found.
  EXPECT_EQ(Managers::Instance(), hub);
  tb::DestroyImmediate(hub->object());
  // The destroyed hub must not be handed out from a stored pointer.
  EXPECT_EQ(Managers::Instance(), nullptr);
}

TEST_F(HubTest, InvokeDelayFunctionTimings) {
  struct Case {
    float delay;
    double dt;
    int frame;  // the first frame with at least the delay passed; 0: at once
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Zero, negative and NaN delays call at once, inside InvokeDelayFunction. NaN needs its own case
  // because ordered comparisons with it are false. For the others the frame is the delay divided
  // by the frame length: 0.5 s is 32 frames of 1/64 s, or 30 of 1/60 s.
  const Case cases[] = {{0.0f, kFrame64, 0},  {-1.0f, kFrame64, 0}, {nan, kFrame64, 0},
                        {0.5f, kFrame64, 32}, {0.5f, kFrame60, 30}, {0.25f, kFrame60, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << " s at " << c.dt);
    engine.reset();
    Managers* hub = MakeHub();
    int calls = 0;
    hub->InvokeDelayFunction(c.delay, [&calls] { ++calls; });
    EXPECT_EQ(calls, c.frame == 0 ? 1 : 0);
    if (c.frame == 0) continue;
    // One frame short of the due frame, to show that the call does not come early.
    Step(c.frame - 1, c.dt);
    EXPECT_EQ(calls, 0);
    Step(1, c.dt);
    // 1/60 s does not add up exactly in binary: the call may come one frame later.
    if (c.dt != kFrame64 && calls == 0) Step(1, c.dt);
    EXPECT_EQ(calls, 1);
    // Forty more frames show that the call is not repeated.
    Step(40, c.dt);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(HubTest, InvokeDelayFunctionWaitsWhileTimeStands) {
  Managers* hub = MakeHub();
  int calls = 0;
  hub->InvokeDelayFunction(0.5f, [&calls] { ++calls; });
  tb::Time::Pause("test");
  Step(100);
  EXPECT_EQ(calls, 0);
  tb::Time::Resume("test");
  // The 100 paused frames counted for nothing, so the full 0.5 s, 32 frames of 1/64 s, is still
  // needed.
  Step(32);
  EXPECT_EQ(calls, 1);
  hub->InvokeDelayFunction(2.0f, tb::Callback<>());  // waits, then does nothing
  // 200 frames are a little over 3 s, enough for the 2 s wait to end and meet the empty callback.
  Step(200);
}

TEST_F(HubTest, ADelayedCallOutlivesASceneLoadAndItsOwnersDeath) {
  content.Write("Scenes/scene_showroom", R"({"objects": [{"name": "Showroom"}]})");
  Managers* hub = MakeHub();
  int calls = 0, boundCalls = 0;
  tb::SceneObject* owner = tb::SceneObject::Create("Owner");
  hub->InvokeDelayFunction(0.25f, [&calls] { ++calls; });
  // This callback is bound to an object of the play scene and is dropped when that object dies;
  // the plain lambda above has no owner and still runs after the load.
  hub->InvokeDelayFunction(0.25f, tb::Callback<>(owner, [&boundCalls] { ++boundCalls; }));
  QZSceneManager::LoadShowRoom();
  // 0.25 s is 15 frames of 1/60 s; the two extra frames leave room for rounding.
  Step(17, kFrame60);
  EXPECT_EQ(engine->sceneName(), "scene_showroom");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(boundCalls, 0) << "its owner went with the play scene";
}

// A toast that records what the hub set on it.
class FakeToast : public FakePooled, public IUIEffectToastMessage {
 public:
  void set_Message(const std::string& m) override { message = m; }
  void set_FontSize(float s) override { fontSize = s; }
  void set_TextColor(const tb::Color& c) override { color = c; }
  void SetPositionToCenter() override { centred = true; }
  void StartEffect(float d) override { started = d; }
  std::string message;
  // -1 marks an effect that was not started, since the hub is expected to start it with 0.
  float fontSize = 0, started = -1;
  tb::Color color;
  bool centred = false;
};

TEST_F(HubTest, ShowMessageNotEnoughShowsARedCentredToastOrNothing) {
  Managers* hub = MakeHub();
  {
    tb::LogCapture log;
    hub->ShowMessageNotEnough("Not enough Gem");  // no toast template yet
    // A missing toast template costs a warning, and the call returns normally.
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "10114"), 1);
  }
  content.Write("Prefabs/Effect/QZPfUIEffectToastMessage",
                R"({"name": "Toast", "components": [{"type": "FakeToast"}]})");
  // The template was written after the first hub had looked for it, so a new engine and hub start
  // from the changed content.
  engine.reset();
  hub = MakeHub();
  hub->ShowMessageNotEnough("Not enough Gem");
  FakeToast* toast = engine->FindObjectOfType<FakeToast>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->message, "Not enough Gem");
  EXPECT_EQ(toast->fontSize, 64.0f);
  EXPECT_EQ(toast->color, tb::Color::red);
  EXPECT_TRUE(toast->centred);
  EXPECT_EQ(toast->started, 0.0f);
  EXPECT_EQ(toast->popuped, 1);
  EXPECT_EQ(toast->object()->parent(), nullptr);
}

// Lets the prefab text above name "FakeToast" as a component type.
REGISTER_COMPONENT(FakeToast);

}  // namespace
}  // namespace managerstest
