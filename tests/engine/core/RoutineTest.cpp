/*
 * Runs coroutines on components frame by frame and checks when they resume, in which order, and
 * what ends them. A test starts a routine on a Host, advances time with Step(), and reads back a
 * log or flags that the coroutine holds by reference. Frames last 1/64 s, so waits translate into
 * exact frame counts, such as 16 frames for 0.25 s. Where a routine is stopped, a Guard inside its
 * frame shows that the frame was really destroyed and not just marked as ended.
 */
#include <functional>

#include "CoreFixture.h"

namespace tb::testing {
namespace {

struct Host : Component {};

class RoutineTest : public CoreTest {
 protected:
  Host* host = SceneObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log;
};

// The coroutine frame keeps a reference to `log` but its own copy of `seconds`, so the vector has
// to outlive the routine.
Routine Steps(std::vector<std::string>& log, double seconds) {
  log.push_back("begin");
  co_await WaitSeconds(seconds);
  log.push_back("end");
}

TEST_F(RoutineTest, StartRunsToTheFirstWait) {
  // No Step() is needed for "begin": StartRoutine itself runs the body up to its first suspension.
  RoutineHandle h = host->StartRoutine(Steps(log, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(h.Running());
}

TEST_F(RoutineTest, WaitSecondsUnderTimeScales) {
  struct Case {
    float scale;
    double seconds;
    int frames_to_resume;  // at 1/64 s per frame; -1 = never
  };
  // At scale 1 a frame adds 1/64 s, so 0.25 s takes 16 frames; at 0.5 it adds 1/128 s and takes
  // 32; at 0 the wait never ends. A zero or negative wait still costs one frame.
  for (Case c : {Case{1, 0.25, 16}, Case{0.5f, 0.25, 32}, Case{0, 0.25, -1}, Case{1, 0, 1}, Case{1, -1, 1}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " seconds " << c.seconds);
    log.clear();
    Time::SetTimeScale(c.scale);
    host->StartRoutine(Steps(log, c.seconds));
    int frames = 0;
    // The cap ends the loop for the scale 0 case and lies well above the longest finite wait of 32
    // frames.
    while (log.size() < 2 && frames < 200) {
      Step();
      ++frames;
    }
    EXPECT_EQ(log.size() == 2 ? frames : -1, c.frames_to_resume);
    // The scale 0 routine is still waiting here and would otherwise write its "end" into the log
    // of a later case.
    host->StopAllRoutines();
  }
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
  Time::Pause("test");
  bool done = false;
  // State goes in as parameters, not captures: parameters live in the coroutine frame, while
  // captures live in the lambda object, a temporary that is gone before the routine resumes.
  host->StartRoutine([](bool& d) -> Routine {
    co_await WaitRealSeconds(0.125);
    d = true;
  }(done));
  // 0.125 s is 8 frames, so the routine still waits after 7 and finishes on the next one, although
  // game time is paused.
  Step(7);
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameOrder) {
  struct Probe : Component {
    std::vector<std::string>* log;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
  };
  auto* p = host->object()->AddComponent<Probe>();
  p->log = &log;
  Step();
  log.clear();
  host->StartRoutine([](std::vector<std::string>& l) -> Routine {
    co_await EndOfFrame();
    l.push_back("end of frame");
    co_await NextFrame();
    l.push_back("next frame");
  }(log));
  // EndOfFrame resumes after LateUpdate of the same frame. The NextFrame awaited at that point
  // resumes one frame later, between Update and LateUpdate.
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "end of frame"}));
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"Update", "LateUpdate", "end of frame", "Update", "next frame", "LateUpdate"}));
}

TEST_F(RoutineTest, WaitingOnAFinishedRoutineDoesNotSuspend) {
  // With nothing to wait for, the routine is over before StartRoutine returns. Awaiting its handle
  // then goes straight on, so `after` is set without a Step().
  RoutineHandle quick = host->StartRoutine([]() -> Routine { co_return; }());
  EXPECT_FALSE(quick.Running());
  bool after = false;
  host->StartRoutine([](RoutineHandle q, bool& a) -> Routine {
    co_await q;
    a = true;
  }(quick, after));
  EXPECT_TRUE(after);
}

TEST_F(RoutineTest, WaiterResumesRightWhenTheOtherFinishes) {
  RoutineHandle inner = host->StartRoutine(Steps(log, 0.25));
  host->StartRoutine([](RoutineHandle in, std::vector<std::string>& l) -> Routine {
    co_await in;
    l.push_back("after");
  }(inner, log));
  // Exactly the 16 frames the inner wait needs: the waiter has to go on in the frame where `inner`
  // ends, not in the one after.
  Step(16);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "after"}));
}

TEST_F(RoutineTest, NestedChildRunsOnTheSameHost) {
  host->StartRoutine([](std::vector<std::string>& l) -> Routine {
    // Awaiting a Routine directly, without a handle, runs it as a child. The child starts at once,
    // and the parent continues in the same frame in which the child ends.
    co_await Steps(l, 2 * kDt);
    l.push_back("parent");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "parent"}));
}

// Its destructor raises the flag, which makes the destruction of a coroutine frame visible from
// outside.
struct Guard {
  bool* flag;
  ~Guard() { *flag = true; }
};

// The wait is 640 frames, far more than a test here steps. So `released` turning true while
// `finished` stays false means the routine was cut off in its wait.
Routine Guarded(bool& released, bool& finished) {
  Guard g{&released};
  co_await WaitSeconds(10);
  finished = true;
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndRunsTheirGuards) {
  bool released = false, finished = false;
  RoutineHandle h = host->StartRoutine(Guarded(released, finished));
  host->set_enabled(false);
  EXPECT_TRUE(h.Running()) << "disabling the component alone keeps its routines";
  // Deactivating takes effect at once: the checks below run without a Step(), and the guard has
  // already fired.
  host->object()->SetActive(false);
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(released);
  EXPECT_FALSE(finished);
}

TEST_F(RoutineTest, DestroyAndHandleStopRoutines) {
  bool released = false, finished = false;
  RoutineHandle h = host->StartRoutine(Guarded(released, finished));
  h.Stop();
  EXPECT_TRUE(released);
  // Reset so that the second routine's guard is seen on its own.
  released = false;
  host->StartRoutine(Guarded(released, finished));
  DestroyImmediate(host->object());
  EXPECT_TRUE(released);
  EXPECT_FALSE(finished);
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyWaitedFrameAfterFrame) {
  auto loop = [](std::vector<std::string>& l, std::string name, bool endOfFrame) -> Routine {
    for (int i = 0; i < 3; ++i) {
      if (endOfFrame)
        co_await EndOfFrame();
      else
        co_await NextFrame();
      l.push_back(name + std::to_string(i));
    }
  };
  Step();
  // a and c wait for the next frame, b and d for the end of the frame. Each frame therefore gives
  // a, c, b, d, with start order kept inside each group.
  for (const char* name : {"a", "b", "c", "d"}) host->StartRoutine(loop(log, name, name[0] == 'b' || name[0] == 'd'));
  // Three frames cover the three rounds of the loop; after one more, the scheduler must hold no
  // routine.
  Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "c0", "b0", "d0", "a1", "c1", "b1", "d1", "a2", "c2", "b2", "d2"}));
  EXPECT_EQ(engine.scheduler().LiveCount(), 0u);
}

// An object is looked for among the routines only when it hosts one; the
// routines of the others run on whatever ends or leaves the scene.
TEST_F(RoutineTest, StoppingWhereNoRoutineRunsLeavesTheOthersRunning) {
  struct Case {
    const char* what;
    std::function<void(Host& idle, Host& busy, Host& sibling)> act;
    bool busyRuns, siblingRuns;
  };
  const Case cases[] = {
      {"an idle object deactivated", [](Host& idle, Host&, Host&) { idle.object()->SetActive(false); }, true, true},
      {"an idle object destroyed", [](Host& idle, Host&, Host&) { DestroyImmediate(idle.object()); }, true, true},
      {"an idle component destroyed", [](Host& idle, Host&, Host&) { DestroyImmediate(&idle); }, true, true},
      {"the idle stops all", [](Host& idle, Host&, Host&) { idle.StopAllRoutines(); }, true, true},
      {"a component without routines on the busy object stops all",
       [](Host&, Host& busy, Host&) { busy.object()->GetComponents<Host>()[1]->StopAllRoutines(); }, true, true},
      {"the busy stops all", [](Host&, Host& busy, Host&) { busy.StopAllRoutines(); }, false, true},
      {"the busy object deactivated", [](Host&, Host& busy, Host&) { busy.object()->SetActive(false); }, false, true},
      {"the busy object destroyed", [](Host&, Host& busy, Host&) { DestroyImmediate(busy.object()); }, false, true},
      {"the parent of both destroyed", [](Host&, Host& busy, Host&) { DestroyImmediate(busy.object()->parent()); },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held by handle because a case may destroy the parent or the idle object, and the cleanup at
    // the end of the loop asks for both again.
    const Handle<SceneObject> parent = SceneObject::Create("parent");
    const Handle<SceneObject> idleObject = SceneObject::Create("idle");
    Host* idle = idleObject->AddComponent<Host>();
    Host* busy = SceneObject::Create("busy", parent.Get())->AddComponent<Host>();
    // A second Host on the busy object, reached by a case as GetComponents<Host>()[1].
    // StopAllRoutines on it must not touch the first one's routine, as it works per component, not
    // per object.
    busy->object()->AddComponent<Host>();
    Host* sibling = SceneObject::Create("sibling", parent.Get())->AddComponent<Host>();
    bool busyReleased = false, siblingReleased = false, finished = false;
    RoutineHandle busyRoutine = busy->StartRoutine(Guarded(busyReleased, finished));
    RoutineHandle siblingRoutine = sibling->StartRoutine(Guarded(siblingReleased, finished));
    Step();
    c.act(*idle, *busy, *sibling);
    Step();
    EXPECT_EQ(busyRoutine.Running(), c.busyRuns);
    // A stopped routine must also have released its frame, and a running one must not, so the
    // guard flag mirrors the running state.
    EXPECT_EQ(busyReleased, !c.busyRuns);
    EXPECT_EQ(siblingRoutine.Running(), c.siblingRuns);
    EXPECT_EQ(siblingReleased, !c.siblingRuns);
    DestroyImmediate(parent.Get());
    DestroyImmediate(idleObject.Get());
    Step();
    EXPECT_EQ(engine.scheduler().LiveCount(), 0u);
  }
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  host->object()->SetActive(false);
  LogCapture capture;
  bool released = false, finished = false;
  RoutineHandle h = host->StartRoutine(Guarded(released, finished));
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(capture.Has(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, WaiterOnAStoppedRoutineIsStoppedToo) {
  bool r1 = false, f1 = false, r2 = false;
  RoutineHandle inner = host->StartRoutine(Guarded(r1, f1));
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  // The waiter lives on another object, so only its wait links it to `inner`. Stopping `inner` has
  // to reach it at once, without a Step().
  RoutineHandle waiter = other->StartRoutine([](RoutineHandle in, bool& released) -> Routine {
    Guard g{&released};
    co_await in;
  }(inner, r2));
  inner.Stop();
  EXPECT_TRUE(r1);
  EXPECT_TRUE(r2);
  EXPECT_FALSE(waiter.Running());
}

TEST_F(RoutineTest, RoutineStoppingItsOwnHostEndsAtItsNextWait) {
  int steps = 0;
  RoutineHandle h = host->StartRoutine([](SceneObject* o, int& s) -> Routine {
    ++s;
    o->SetActive(false);  // stops this routine, but its frame is running
    ++s;
    // A running frame cannot be destroyed under itself, so the code after SetActive still executes
    // and the routine ends at this wait. That makes two increments, never the third.
    co_await NextFrame();
    ++s;
  }(host->object(), steps));
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(h.Running());
}

TEST_F(RoutineTest, ExceptionInARoutineIsContained) {
  LogCapture capture;
  RoutineHandle h = host->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }());
  // The exception must not escape from Step(); it ends the routine and is logged as an error.
  Step();
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(capture.Has(LogLevel::Error, "routine failed"));
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

// `at_once` chooses between throwing before the first suspension, while the caller is still
// starting or awaiting it, and throwing in a later frame.
Routine Failing(bool at_once) {
  if (!at_once) co_await NextFrame();
  throw std::runtime_error("step failed");
}

TEST_F(RoutineTest, WaitersOnAFailedRoutineAreStoppedToo) {
  LogCapture capture;
  bool released = false, went_on = false;
  RoutineHandle inner = host->StartRoutine(Failing(false));
  RoutineHandle waiter = host->StartRoutine([](RoutineHandle in, bool& r, bool& on) -> Routine {
    Guard g{&r};
    co_await in;
    on = true;
  }(inner, released, went_on));
  Step();
  EXPECT_TRUE(inner.Failed());
  EXPECT_FALSE(waiter.Running());
  EXPECT_TRUE(released);
  EXPECT_FALSE(went_on) << "a sequence never goes on past a step that did not happen";
  EXPECT_TRUE(capture.Has(LogLevel::Error, "routine on host/"));
  EXPECT_TRUE(capture.Has(LogLevel::Error, "step failed"));

  // The same rule for a child awaited directly. When it fails at once, the parent has not yet been
  // suspended by the wait, which is a separate path to the same result.
  for (bool at_once : {false, true}) {
    bool parent_went_on = false;
    RoutineHandle parent = host->StartRoutine([](bool once, bool& on) -> Routine {
      co_await Failing(once);
      on = true;
    }(at_once, parent_went_on));
    Step();
    EXPECT_FALSE(parent.Running()) << "child fails " << (at_once ? "at once" : "later");
    EXPECT_FALSE(parent_went_on) << "child fails " << (at_once ? "at once" : "later");
  }
}

TEST_F(RoutineTest, WaitingOnARoutineThatFailedEarlierStopsAtOnce) {
  LogCapture capture;
  RoutineHandle failed = host->StartRoutine([]() -> Routine {
    throw std::runtime_error("no");
    // Never reached, but it makes the lambda a coroutine. Without it the throw would happen in the
    // plain call, before StartRoutine is entered.
    co_return;
  }());
  EXPECT_TRUE(failed.Failed());
  bool went_on = false;
  RoutineHandle waiter = host->StartRoutine([](RoutineHandle f, bool& on) -> Routine {
    co_await f;
    on = true;
  }(failed, went_on));
  EXPECT_FALSE(waiter.Running());
  EXPECT_FALSE(went_on);
}

}  // namespace
}  // namespace tb::testing
