// Tree edits inside lifecycle callbacks: each walk reads every object's state
// again before each callback, and the engine's invariants hold afterwards.
#include <functional>

#include "CoreFixture.h"

namespace tb::testing {
namespace {

using J = std::vector<std::string>;

// A recorder that also runs an edit inside one of its callbacks.
struct Editing : Recorder {
  // Edits to run inside the callback of the same name; an empty one is skipped.
  std::function<void()> awake, enable, disable, destroy;
  void Awake() override {
    // Recording comes first in each callback, so the journal shows this call ahead of those its
    // edit sets off.
    Recorder::Awake();
    if (awake) awake();
  }
  void OnEnable() override {
    Recorder::OnEnable();
    if (enable) enable();
  }
  void OnDisable() override {
    Recorder::OnDisable();
    if (disable) disable();
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (destroy) destroy();
  }
};

class TreeEditTest : public CoreTest {
 protected:
  // Parent "p" (an Editing) with child "c" (a Recorder), started.
  TreeEditTest() {
    p = Edit(SceneObject::Create("p"), "p");
    c = MakeRecorder("c", p->object());
    // One frame starts both components, and clearing the journal then leaves each test with only
    // the calls its own edit causes.
    Step();
    Journal().clear();
  }
  // The edits capture the test: none may run while the engine tears down.
  ~TreeEditTest() override {
    // A test may have destroyed some of these already; their handles test false and are skipped.
    for (Handle<Editing> e : edits_)
      if (e) e->awake = e->enable = e->disable = e->destroy = nullptr;
  }
  Editing* Edit(SceneObject* o, const std::string& label) {
    auto* e = o->AddComponent<Editing>();
    e->label = label;
    // Remembered so that the destructor can remove the edits, whichever object the component sits
    // on.
    edits_.emplace_back(e);
    return e;
  }
  SceneObject* P() const { return p->object(); }
  SceneObject* C() const { return c->object(); }
  // The journal of one more frame's Update and LateUpdate calls.
  J NextFrame() {
    // Inside the fixture, this member hides the awaitable of the same name.
    Journal().clear();
    Step();
    return Journal();
  }

  // Plain pointers, not cleared when their objects die. Tests that destroy one take a Handle
  // beforehand and ask that instead.
  Editing* p = nullptr;
  Recorder* c = nullptr;

 private:
  std::vector<Handle<Editing>> edits_;
};

TEST_F(TreeEditTest, OnDisableMovingAChildToTheRootKeepsTheChildRunning) {
  // Runs before the walk has reached the child. By then it hangs under the root with its own flag
  // still set, so the walk must not disable it from an earlier list of children.
  p->disable = [this] { C()->SetParent(nullptr); };
  P()->SetActive(false);
  EXPECT_EQ(Journal(), (J{"p.OnDisable"})) << "the child never stopped: no OnDisable";
  EXPECT_TRUE(C()->activeInHierarchy());
  EXPECT_TRUE(EngineIsValid(engine));
  EXPECT_EQ(NextFrame(), (J{"c.Update", "c.LateUpdate"}));
}

TEST_F(TreeEditTest, OnDisableMovingAChildToTheRootKeepsItsDelayedCallsWithItsRoutines) {
  int calls = 0, resumed = 0;
  // Bound to c, as the routine below is, and both are started before the tree is edited; the move
  // must cost neither of them its 0.25 s wait.
  engine.Invoke(0.25, Callback<>(c, [&] { ++calls; }));
  c->StartRoutine([](int& n) -> Routine {
    co_await WaitSeconds(0.25);
    ++n;
  }(resumed));
  p->disable = [this] { C()->SetParent(nullptr); };
  P()->SetActive(false);
  Step(32);
  EXPECT_EQ(resumed, 1) << "the child never went inactive";
  EXPECT_EQ(calls, 1) << "a delayed call lives as long as its object's routines";
}

TEST_F(TreeEditTest, APoolTakingItsObjectBackInOnDisableReenablesIt) {
  SceneObject* pool = SceneObject::Create("pool");
  Editing* child = Edit(C(), "e");
  // Drops whatever adding e recorded, so the journal begins with the deactivation.
  Journal().clear();
  // The edit sits on the child's last component, so c and e have both been disabled when the
  // object lands under the active pool. Both must then be enabled again, in component order.
  child->disable = [this, pool] { C()->SetParent(pool); };
  P()->SetActive(false);
  EXPECT_EQ(Journal(), (J{"p.OnDisable", "c.OnDisable", "e.OnDisable", "c.OnEnable", "e.OnEnable"}));
  EXPECT_TRUE(EngineIsValid(engine));
  Step();  // e starts
  EXPECT_EQ(NextFrame(), (J{"c.Update", "e.Update", "c.LateUpdate", "e.LateUpdate"}));
}

TEST_F(TreeEditTest, OnDisableReactivatingItsObjectLeavesEverythingOn) {
  p->disable = [this] { P()->SetActive(true); };
  P()->SetActive(false);  // p's own flag is set again inside its OnDisable
  // The child appears nowhere: p is active again before the walk gets to it, so it is neither
  // disabled nor enabled.
  EXPECT_EQ(Journal(), (J{"p.OnDisable", "p.OnEnable"}));
  EXPECT_TRUE(C()->activeInHierarchy());
  EXPECT_TRUE(EngineIsValid(engine));
  EXPECT_EQ(NextFrame(), (J{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(TreeEditTest, OnEnableDeactivatingALaterSiblingHoldsItsAwake) {
  SceneObject* parent = SceneObject::Create("parent");
  // Inactive before a and b are added, so their Awake waits for the activation below.
  parent->SetActive(false);
  Editing* a = Edit(SceneObject::Create("a", parent), "a");
  Recorder* b = MakeRecorder("b", parent);
  // a comes first in the walk and switches b off before its turn. b must then get neither Awake
  // nor OnEnable until it is activated itself.
  a->enable = [b] { b->object()->SetActive(false); };
  Journal().clear();
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (J{"a.Awake", "a.OnEnable"}));
  EXPECT_TRUE(EngineIsValid(engine));
  Journal().clear();
  b->object()->SetActive(true);
  EXPECT_EQ(Journal(), (J{"b.Awake", "b.OnEnable"}));
}

TEST_F(TreeEditTest, OnDisableDestroyingALaterChildAtOnce) {
  p->disable = [this] { DestroyImmediate(C()); };
  P()->SetActive(false);
  // The nested destroy disables and destroys c on the spot. The outer walk goes on without it, so
  // c.OnDisable appears once.
  EXPECT_EQ(Journal(), (J{"p.OnDisable", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(P()->childCount(), 0);
  EXPECT_TRUE(EngineIsValid(engine));
}

TEST_F(TreeEditTest, ADyingTreeTakesWhatItsCallbacksMadeAndRefusesToLetGo) {
  Handle<SceneObject> spawned, outside;
  LogCapture log;
  // Runs after the whole tree has been disabled but before c gets its OnDestroy, so the child is
  // still there to be moved.
  p->destroy = [&] {
    spawned = SceneObject::Create("spawned", P());  // under the dying tree: goes with it
    outside = SceneObject::Create("outside");
    C()->SetParent(nullptr);  // refused
    P()->SetActive(true);     // no effect
  };
  Handle<SceneObject> child(C());
  DestroyImmediate(P());
  // No p.OnEnable, so the reactivation did nothing, and c is still destroyed after its parent, so
  // the move did nothing either.
  EXPECT_EQ(Journal(), (J{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(spawned);
  EXPECT_FALSE(child);
  EXPECT_TRUE(outside);
  EXPECT_TRUE(log.Has(LogLevel::Error, "cannot re-parent p/c while it is being destroyed"));
  EXPECT_TRUE(EngineIsValid(engine));
}

TEST_F(TreeEditTest, AChildDestroyingItsParentInOnDestroyLetsItsOwnWalkFinish) {
  Editing* e = Edit(C(), "e");
  // The parent is asked to die while its child's OnDestroy walk is under way. Destroying it at
  // once would pull the child away from under that walk.
  e->destroy = [this] { DestroyImmediate(P()); };  // deferred to the frame's end
  Journal().clear();
  Handle<SceneObject> parent(P());
  DestroyImmediate(C());
  EXPECT_EQ(Journal(), (J{"c.OnDisable", "e.OnDisable", "c.OnDestroy", "e.OnDestroy"}));
  EXPECT_TRUE(parent);
  // The parent lives through one more full frame, then is disabled and destroyed at its end. c is
  // already gone and adds no calls.
  EXPECT_EQ(NextFrame(), (J{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(parent);
}

TEST_F(TreeEditTest, DeferredDestroyInsideAwakeHoldsTheRestOfTheTree) {
  struct SelfDestruct : Component {
    void Awake() override {
      Journal().push_back("sd.Awake");
      Destroy(object());
    }
  };
  auto proto = SceneObject::CreateDetached("t");
  // Added ahead of the Recorder on the same object, so its Awake runs first and the request to die
  // is in place before the walk reaches the rest.
  proto->AddComponent<SelfDestruct>();
  proto->AddComponent<Recorder>()->label = "same";
  auto child = SceneObject::CreateDetached("child");
  child->AddComponent<Recorder>()->label = "child";
  proto->AddChildDetached(std::move(child));
  // From here on, "same" or "child" in the journal would mean that a callback ran on a tree
  // already due to be destroyed.
  Journal().clear();
  Handle<SceneObject> h(engine.Instantiate(*proto));
  EXPECT_EQ(Journal(), (J{"sd.Awake"})) << "no Awake or OnEnable below or after it";
  EXPECT_TRUE(h) << "deferred to the end of the frame";
  EXPECT_EQ(NextFrame(), (J{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}))
      << "only the fixture's objects run: no Start, no Update, no OnDestroy for what never awoke";
  EXPECT_FALSE(h);
}

}  // namespace
}  // namespace tb::testing
