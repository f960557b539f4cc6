/*
 * Pins the order in which components, delayed calls and engine systems are run, using the journal
 * that recorder components write to. Tests build objects, step whole frames and compare the
 * journal with an exact list, so one extra, missing or moved callback fails them. Many clear the
 * journal after setup to leave out Awake, OnEnable or Start. Other tests cover lookups, time
 * holds, fixed steps, transforms and ownership of callbacks. Most steps are 1/64 s, so a delay of
 * 0.25 s is 16 frames.
 */
#include "CoreFixture.h"

namespace tb::testing {
namespace {

using J = std::vector<std::string>;

// Lower execution orders run first. Recorder declares none and falls between -10 and 5 in the
// tests below.
struct Early : Component {
  static constexpr int kExecutionOrder = -20;
  void Awake() override { Journal().push_back("early.Awake"); }
};
struct Late : Recorder {
  static constexpr int kExecutionOrder = 5;
};
struct First : Recorder {
  static constexpr int kExecutionOrder = -10;
};

TEST_F(CoreTest, AwakeAndEnableInsideAddStartNextFrame) {
  SceneObject* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>();
  // Label is set after Awake ran: the default label shows Awake ran inside AddComponent.
  r->label = "a";
  // Awake and OnEnable come at once, while Start waits for the first frame and directly precedes
  // the first Update.
  EXPECT_EQ(Journal(), (J{"r.Awake", "r.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (J{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(CoreTest, InstantiateAwakesWholeTreeInPriorityThenTreeOrder) {
  // Detached objects are templates: they belong to no scene, and their components stay silent
  // until a copy is instantiated.
  auto proto = SceneObject::CreateDetached("root");
  auto* r = proto->AddComponent<Recorder>();
  r->label = "root";
  auto child = SceneObject::CreateDetached("child");
  child->AddComponent<Recorder>()->label = "child";
  child->AddComponent<Early>();
  proto->AddChildDetached(std::move(child));
  EXPECT_TRUE(Journal().empty()) << "templates get no callbacks";

  SceneObject* clone = engine.Instantiate(*proto);
  EXPECT_EQ(clone->name(), "root(Clone)");
  // Early sits on the child, yet its order of -20 puts it before the root's recorder. Among equal
  // orders the parent goes first, and a component's OnEnable follows its own Awake before the next
  // component wakes.
  EXPECT_EQ(Journal(), (J{"early.Awake", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal()[0], "root.Start");
  EXPECT_EQ(Journal()[1], "child.Start");
}

TEST_F(CoreTest, InactiveObjectWaitsForFirstActivation) {
  SceneObject* parent = SceneObject::Create("p");
  parent->SetActive(false);
  // Under an inactive parent AddComponent wakes nothing, so the label is already set when the late
  // Awake is logged.
  Recorder* r = MakeRecorder("c", parent);
  EXPECT_TRUE(Journal().empty());
  Step();
  EXPECT_TRUE(Journal().empty()) << "no callback reaches an inactive object";
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (J{"c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(CoreTest, EnableDisableOnlyOnRealChanges) {
  SceneObject* parent = SceneObject::Create("p");
  Recorder* r = MakeRecorder("c", parent);
  Journal().clear();
  SceneObject* child = r->object();
  child->SetActive(true);  // no change
  // The one OnDisable comes from here. The later calls each change a flag but leave the component
  // inactive, because another of the three conditions still fails: parent active, child active,
  // component enabled.
  parent->SetActive(false);
  child->SetActive(false);  // already inactive in hierarchy: no second OnDisable
  r->set_enabled(false);
  parent->SetActive(true);  // child itself still inactive
  child->SetActive(true);   // component disabled: no OnEnable
  // Now the parent and child are active and the component is enabled, which gives the single
  // OnEnable; the repeated call changes nothing.
  r->set_enabled(true);
  r->set_enabled(true);
  EXPECT_EQ(Journal(), (J{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(CoreTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  Recorder* r = MakeRecorder("c");
  Journal().clear();
  // Disabled before its first frame, the component keeps its Start pending, and Start runs in the
  // first frame after it is enabled again.
  r->set_enabled(false);
  Step();
  EXPECT_EQ(Journal(), (J{"c.OnDisable"}));
  Journal().clear();
  r->set_enabled(true);
  Step();
  EXPECT_EQ(Journal(), (J{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(CoreTest, UpdateOrderIsPriorityThenCreation) {
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Late>()->label = "late";
  o->AddComponent<Recorder>()->label = "b";
  o->AddComponent<First>()->label = "first";
  o->AddComponent<Recorder>()->label = "c";
  // This frame takes the Start calls out of the way, so the next one shows updates alone.
  Step();
  Journal().clear();
  Step();
  // The whole Update phase ends before LateUpdate begins, and both use the same order; b precedes
  // c because it was added first.
  EXPECT_EQ(Journal(), (J{"first.Update", "b.Update", "c.Update", "late.Update", "first.LateUpdate", "b.LateUpdate",
                          "c.LateUpdate", "late.LateUpdate"}));
}

TEST_F(CoreTest, ExceptionInOneUpdateDoesNotStopOthers) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  SceneObject::Create("bad")->AddComponent<Thrower>();
  MakeRecorder("good");
  LogCapture log;
  Step();
  // The throwing component was created first, so it has already failed by the time this Update is
  // due.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "good.Update"), Journal().end());
  EXPECT_TRUE(log.Has(LogLevel::Error, "bad/"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "boom"));
}

TEST_F(CoreTest, DestroyIsDeferredAndHandlesReadNullAfter) {
  Recorder* r = MakeRecorder("a");
  SceneObject* o = r->object();
  Handle<SceneObject> ho(o);
  Handle<Recorder> hr(r);
  // Gets Start over with, so that the journal compared below begins with an ordinary frame.
  Step();
  Journal().clear();
  struct Killer : Component {
    Handle<SceneObject> target;
    void Update() override {
      Destroy(target.Get());
      Journal().push_back(target ? "alive after Destroy" : "gone");
    }
  };
  // Created after the recorder, so a.Update comes before the Destroy call.
  auto* k = SceneObject::Create("k")->AddComponent<Killer>();
  k->target = o;
  Step();
  // Destroy takes effect at the end of the frame: the handle still reads the object, and
  // LateUpdate still reaches it before OnDisable and OnDestroy.
  EXPECT_EQ(Journal(), (J{"a.Update", "alive after Destroy", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hr);
  EXPECT_EQ(ho.Get(), nullptr);
}

TEST_F(CoreTest, DestroyImmediateAndAfterDelay) {
  Recorder* a = MakeRecorder("a");
  Handle<SceneObject> ha(a->object());
  DestroyImmediate(a->object());
  EXPECT_FALSE(ha);
  EXPECT_TRUE(engine.roots().empty());

  Recorder* b = MakeRecorder("b");
  Handle<SceneObject> hb(b->object());
  Destroy(b->object(), 0.25);
  Step(15);  // 15/64 s < 0.25
  EXPECT_TRUE(hb);
  // Brings the total to 17 steps, one past the 16 that make 0.25 s, so the check does not depend
  // on the exact frame of removal.
  Step(2);
  EXPECT_FALSE(hb);
}

TEST_F(CoreTest, DestroyInsideAwakeStopsRemainingAwakes) {
  struct SelfDestruct : Component {
    void Awake() override {
      Journal().push_back("sd.Awake");
      DestroyImmediate(object());
    }
  };
  auto proto = SceneObject::CreateDetached("p");
  // Adding it to a template does not run Awake, so the object destroys itself only once it is
  // instantiated.
  proto->AddComponent<SelfDestruct>();
  proto->AddComponent<Recorder>();
  Handle<SceneObject> h(engine.Instantiate(*proto));
  // The recorder was never awake, so it gets neither Awake nor OnDestroy.
  EXPECT_EQ(Journal(), (J{"sd.Awake"}));
  EXPECT_FALSE(h);
}

TEST_F(CoreTest, DestroyingAComponentKeepsTheObject) {
  Recorder* r = MakeRecorder("a");
  SceneObject* o = r->object();
  Journal().clear();
  Destroy(r);
  Step();
  // Destroyed before its first frame, the component still lives through that frame, Start
  // included, and is removed at its end.
  EXPECT_EQ(Journal(), (J{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(o->alive());
}

TEST_F(CoreTest, SceneLoadKeepsOnlySurvivors) {
  SceneObject* keep = SceneObject::Create("keep");
  keep->DontDestroyOnLoad();
  Handle<SceneObject> gone(SceneObject::Create("gone"));
  // The load is requested here and carried out by the next step, so until then the old objects
  // stay usable.
  engine.LoadScene("scene_boot");
  EXPECT_TRUE(gone) << "takes effect at the next frame boundary";
  Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(keep->alive());
  EXPECT_EQ(engine.sceneName(), "scene_boot");
}

TEST_F(CoreTest, QuitCallbacksRunBeforeDestruction) {
  struct Quitter : Component {
    void OnApplicationQuit() override { Journal().push_back("quit"); }
    void OnApplicationPause(bool p) override { Journal().push_back(p ? "pause" : "resume"); }
    void OnDestroy() override { Journal().push_back("destroy"); }
  };
  {
    Engine local;
    SceneObject::Create("q")->AddComponent<Quitter>();
    SceneObject* off = SceneObject::Create("off");
    off->AddComponent<Quitter>();
    // Deactivation does not spare it OnDestroy, which is why destroy appears twice in the journal
    // but pause and quit once.
    off->SetActive(false);  // awoken, then deactivated: hears nothing
    local.NotifyPause(true);
    local.Quit();
  }
  EXPECT_EQ(Journal(), (J{"pause", "quit", "destroy", "destroy"}));
}

TEST_F(CoreTest, GetComponentFormsFollowAttachAndTreeOrder) {
  struct Base : Component {};
  struct Derived : Base {};
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = SceneObject::Create("a", root);
  SceneObject* b = SceneObject::Create("b", root);
  SceneObject* a1 = SceneObject::Create("a1", a);
  auto* d = a1->AddComponent<Derived>();
  auto* bb = b->AddComponent<Base>();
  // The whole branch under a is searched before b, so the deeper component is found first.
  EXPECT_EQ(root->GetComponentInChildren<Base>(), d) << "depth first, a before b";
  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{d, bb}));
  a->SetActive(false);
  // With a inactive its branch is skipped, unless true is passed to include inactive objects. The
  // engine-wide search below skips it too.
  EXPECT_EQ(root->GetComponentInChildren<Base>(), bb);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
  EXPECT_EQ(a1->GetComponentInParent<Transform>(), a1->transform());
  EXPECT_EQ(root->Find("a/a1"), a1);
  EXPECT_EQ(a1->Path(), "root/a/a1");
  EXPECT_EQ(engine.FindObjectOfType<Base>(), bb);
}

// Lookups test a type id per component, learnt once per pair of classes: a
// base finds its subclasses, an interface (a second base, at an offset) its
// implementations, and the answer stays right on the second and later asks.
TEST_F(CoreTest, LookupsFindSubclassesAndInterfacesByTypeId) {
  struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
  };
  struct Base : Component {};
  struct Derived : Base {};
  struct Other : Component {};
  // Listener is the second base, so its part lies at an offset inside the object. A lookup has to
  // shift the pointer, not merely reinterpret it.
  struct Listening : Other, Listener {};
  SceneObject* root = SceneObject::Create("root");
  auto* other = root->AddComponent<Other>();
  auto* listening = root->AddComponent<Listening>();
  auto* derived = SceneObject::Create("child", root)->AddComponent<Derived>();
  // The first round learns the answers for these pairs of classes, and the second is served from
  // what was learnt.
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(root->GetComponent<Base>(), nullptr);
    EXPECT_EQ(root->GetComponent<Other>(), other);
    EXPECT_EQ(root->GetComponents<Other>(), (std::vector<Other*>{other, listening}));
    Listener* heard = root->GetComponent<Listener>();
    EXPECT_EQ(heard, static_cast<Listener*>(listening));
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->heard, 0) << "the pointer adjusted to the interface";
    EXPECT_EQ(root->GetComponentInChildren<Base>(), derived);
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(), (std::vector<Derived*>{derived}));
    EXPECT_EQ(engine.FindObjectsOfType<Listener>(), (std::vector<Listener*>{listening}));
    EXPECT_EQ(derived->GetComponent<Listener>(), nullptr);
    EXPECT_EQ(derived->GetComponent<Transform>(), derived->transform());
    EXPECT_EQ(ComponentCasts::Cast<Base>(static_cast<Component*>(nullptr)), nullptr);
  }
}

// The pause is held by name, and the scale returns to 1 when the last holder lets go.
TEST_F(CoreTest, TimeScaleHoldsDoNotUndoEachOther) {
  Time::Pause("settings");
  Time::Pause("ad");
  EXPECT_EQ(Time::timeScale(), 0);
  Time::Resume("settings");
  EXPECT_EQ(Time::timeScale(), 0) << "the ad still holds the pause";
  Time::Resume("ad");
  EXPECT_EQ(Time::timeScale(), 1);
  Time::SetTimeScale(0.5f);
  Step(4);
  // Four steps of 1/64 s at half speed make 0.03125 s of game time against 0.0625 s unscaled.
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 4 * kDt * 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 4 * kDt);
  EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kDt * 0.5));
}

TEST_F(CoreTest, FixedStepsFollowScaledTime) {
  struct Fixed : Component {
    int steps = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate deltaTime reads the fixed step, 0.02 s, and not the frame's 0.1 s.
      dt = Time::deltaTime();
    }
  };
  auto* f = SceneObject::Create("f")->AddComponent<Fixed>();
  // A frame of zero length gets Start done without adding time towards a fixed step.
  Step(1, 0.0);  // Start
  Step(1, 0.1);
  // 0.1 s of frame time holds five steps of 0.02 s. While paused, the same frame adds no scaled
  // time and so no steps.
  EXPECT_EQ(f->steps, 5);
  EXPECT_FLOAT_EQ(f->dt, 0.02f);
  Time::Pause("test");
  Step(1, 0.1);
  EXPECT_EQ(f->steps, 5);
}

TEST_F(CoreTest, CallbackBoundToDestroyedComponentDoesNotRun) {
  Recorder* r = MakeRecorder("a");
  int calls = 0;
  // The component passed first is the owner; once it is destroyed, calling the callback does
  // nothing, so the 10 below is not added.
  Callback<int> cb(r, [&](int n) { calls += n; });
  cb(1);
  DestroyImmediate(r->object());
  cb(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(cb.Callable());

  Recorder* b = MakeRecorder("b");
  engine.Invoke(0.1, Callback<>(b, [&] { calls += 100; }));
  DestroyImmediate(b->object());
  // Ten steps are 0.156 s, past the 0.1 s delay, so the call has come due and was dropped with its
  // owner.
  Step(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoreTest, DelayedCallsAndPostedActions) {
  std::vector<int> order;
  engine.Invoke(0, [&] { order.push_back(1); });
  engine.Invoke(2 * kDt, [&] { order.push_back(3); });
  engine.Post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  Step();
  // Posted actions run before delayed calls within a frame, and even a zero delay waits for the
  // next frame. The call due after 2/64 s comes on the second step.
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  Step();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(CoreTest, ReparentKeepsWorldPoseOrLocal) {
  SceneObject* p = SceneObject::Create("p");
  p->transform()->set_position({10, 0, 0});
  p->transform()->set_localScale({2, 2, 2});
  SceneObject* c = SceneObject::Create("c");
  c->transform()->set_position({12, 0, 0});
  // Passing true keeps the world pose: under a parent at 10 with scale 2, world x 12 becomes local
  // (12 - 10) / 2 = 1, and the local scale becomes 0.5.
  c->SetParent(p, true);
  EXPECT_NEAR(c->transform()->position().x, 12, 1e-5);
  EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-5);
  EXPECT_NEAR(c->transform()->localScale().x, 0.5, 1e-5);
  SceneObject* d = SceneObject::Create("d");
  d->transform()->set_position({1, 0, 0});
  // Passing false keeps the local values, so local x 1 now lies at 10 + 1 * 2 = 12 in the world.
  d->SetParent(p, false);
  EXPECT_NEAR(d->transform()->position().x, 12, 1e-5);
  p->transform()->set_localEulerAngles({0, 90, 0});
  // A quarter turn about y carries the parent's x axis to -z, so the offset of 2 ends up at z =
  // -2.
  EXPECT_NEAR(d->transform()->position().z, -2, 1e-5);
  EXPECT_NEAR(d->transform()->eulerAngles().y, 90, 1e-3);
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

TEST_F(CoreTest, DelayedCallBoundToAComponentLivesLikeARoutineOnIt) {
  int runs = 0;
  auto count = [&runs] { ++runs; };
  Recorder* r = MakeRecorder("host");
  LogCapture log;
  // Due after 16 steps; the 32 below go well past that, so a call that was merely postponed would
  // show up.
  engine.Invoke(0.25, Callback<>(r, count));
  r->object()->SetActive(false);
  r->object()->SetActive(true);  // active again before it is due: still gone
  Step(32);
  EXPECT_EQ(runs, 0) << "dropped when its object was deactivated";

  // Disabling the component leaves its object active, and it is the object's deactivation that
  // drops calls.
  r->set_enabled(false);
  engine.Invoke(0.25, Callback<>(r, count));
  Step(16);
  EXPECT_EQ(runs, 1) << "a disabled component keeps its calls, as it keeps its routines";

  // On an inactive object the call is refused when it is made, with a warning, and activating the
  // object afterwards does not bring it back.
  r->object()->SetActive(false);
  engine.Invoke(0.25, Callback<>(r, count));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "cannot make a delayed call on inactive object host/"));
  r->object()->SetActive(true);
  Step(16);
  EXPECT_EQ(runs, 1) << "refused while inactive";
}

TEST_F(CoreTest, AThrowingDelayedCallIsLoggedUnderItsOwner) {
  Recorder* r = MakeRecorder("host");
  engine.Invoke(0, Callback<>(r, [] { throw std::runtime_error("late"); }));
  // Capturing can begin after Invoke because the exception is thrown in the step, where the
  // delayed call runs. The engine catches it and names the owner's path in the log.
  LogCapture log;
  Step();
  EXPECT_TRUE(log.Has(LogLevel::Error, "exception in host/")) << log.Entries().front().text;
  EXPECT_TRUE(log.Has(LogLevel::Error, "late"));
}

TEST_F(CoreTest, PausingTwiceWithOneOwnerHoldsOnce) {
  Time::Pause("ad");
  Time::Pause("ad");
  EXPECT_TRUE(Time::Paused());
  Time::Resume("ad");
  EXPECT_FALSE(Time::Paused()) << "holds are per owner, not counted";
  Time::Resume("ad");  // a resume without a hold changes nothing
  Time::Pause("settings");
  // Resuming with a name that holds nothing must not release the hold of another owner.
  Time::Resume("ad");
  EXPECT_TRUE(Time::Paused());
}

// A different N makes a different system type, so one template supplies several systems whose
// order is the number itself.
template <int N>
struct OrderedProbe : EngineSystem {
  static constexpr SystemOrder kOrder = static_cast<SystemOrder>(N);
  void Present() override { Journal().push_back("present " + std::to_string(N)); }
  void Tweens() override { Journal().push_back("tweens " + std::to_string(N)); }
};

// Makes an earlier-ordered system from inside its own hook.
struct Spawner : EngineSystem {
  static constexpr SystemOrder kOrder = static_cast<SystemOrder>(60);
  void Present() override {
    Journal().push_back("present spawner");
    // System makes the system on first use; in later frames this call finds the existing one.
    Engine::Current().System<OrderedProbe<10>>();
  }
};

TEST_F(CoreTest, SystemsRunInTheirFixedOrderWhateverOrderTheyWereMadeIn) {
  engine.System<OrderedProbe<50>>();
  engine.System<Spawner>();
  engine.System<OrderedProbe<20>>();
  engine.System<OrderedProbe<30>>();
  Step();
  EXPECT_EQ(Journal(),
            (J{"tweens 20", "tweens 30", "tweens 50", "present 20", "present 30", "present 50", "present spawner"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (J{"tweens 10", "tweens 20", "tweens 30", "tweens 50", "present 10", "present 20", "present 30",
                          "present 50", "present spawner"}))
      << "one made inside a phase joins from the next phase, in its place";
}

// A plain TEST, because the CoreTest fixture would keep an engine running. The death check runs
// the call in a child process and matches the text it prints before it dies.
TEST(EngineCurrent, WithoutAnEngineIsAFatalErrorNamingTheCaller) {
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Time::deltaTime(), "no engine is running, but .*Time.* needs one");
}

}  // namespace
}  // namespace tb::testing
