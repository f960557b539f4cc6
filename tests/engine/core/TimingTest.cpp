// Waits, delayed calls and fixed steps land on their frame at the player's
// 1/60 s as well as at the exact 1/64 s, wherever they were started from.
#include <algorithm>
#include <cmath>
#include <functional>

#include "CoreFixture.h"
#include "engine/base/DateTime.h"

namespace tb::testing {
namespace {

// 1/64 is a power of two, so its multiples and sums carry no rounding error here; 1/60 has no
// exact binary form, so code that adds it up frame by frame can drift across a deadline.
constexpr double kRates[] = {1.0 / 60, 1.0 / 64};

// Frames a wait of `seconds` takes at `dt` per frame: never fewer than one.
int FramesFor(double seconds, double dt) { return std::max(1, static_cast<int>(std::lround(seconds / dt))); }

enum class From { BetweenFrames, Update, LateUpdate, Routine };
// A failing case prints these as numbers, so the order gives their meaning: kind 2 is Invoke. The
// seconds are ignored by NextFrame.
enum class Kind { Seconds, RealSeconds, Invoke, NextFrame };

// Starts one wait from the chosen place in frame 1 (or before it) and notes
// the frame in which it ends.
struct Launcher : Component {
  // The default matches neither Update nor LateUpdate, so a launcher nobody configures stays idle.
  From from = From::BetweenFrames;
  std::function<void()> launch;
  void Update() override { Once(From::Update); }
  void LateUpdate() override { Once(From::LateUpdate); }
  void Once(From here) {
    if (from != here || !launch) return;
    // The function is taken out before it runs, so later frames find nothing to launch. A
    // moved-from std::function is left in an unspecified state, hence the explicit reset.
    auto l = std::move(launch);
    launch = nullptr;
    l();
  }
};

// One await runs, picked by kind. Invoke matches none of them and would end at once, which is why
// EndFrame sends it to the engine instead. `ended` is a reference, so the caller's variable must
// outlive the routine.
Routine Wait(Kind kind, double seconds, std::uint64_t& ended) {
  if (kind == Kind::Seconds) co_await WaitSeconds(seconds);
  if (kind == Kind::RealSeconds) co_await WaitRealSeconds(seconds);
  if (kind == Kind::NextFrame) co_await NextFrame();
  ended = Time::frameCount();
}

class TimingTest : public CoreTest {
 protected:
  // The frame in which a wait of `kind` started from `from` ends.
  std::uint64_t EndFrame(From from, Kind kind, double seconds, double dt) {
    auto* host = SceneObject::Create("host")->AddComponent<Launcher>();
    std::uint64_t ended = 0;
    // Captures this call's locals by reference and the host pointer by value. Copies of it go into
    // the host and into a routine, and none may run after EndFrame returns.
    auto start = [&, host] {
      if (kind == Kind::Invoke)
        engine.Invoke(seconds, [&] { ended = Time::frameCount(); });
      else
        host->StartRoutine(Wait(kind, seconds, ended));
    };
    host->from = from;
    if (from == From::BetweenFrames) start();
    // The lambda takes `start` as a parameter rather than a capture: parameters are copied into
    // the coroutine's frame, while the closure itself dies at the end of this statement.
    if (from == From::Routine)
      host->StartRoutine([](std::function<void()> go) -> Routine {
        // Waiting one frame first means go() is called from a resumed routine in frame 1, not from
        // the test body.
        co_await NextFrame();
        go();
      }(start));
    host->launch = start;
    // Zero means "not ended yet", which works because a wait ends at least one frame after its
    // start. The longest wait, 1.5 s at 1/64 s, takes 96 frames, so the limit of 1000 only stops a
    // wait that never ends.
    for (int i = 0; i < 1000 && ended == 0; ++i) Step(1, dt);
    DestroyImmediate(host->object());
    return ended;
  }
};

TEST_F(TimingTest, WaitsAndDelayedCallsEndOnTheirFrameWhereverTheyStart) {
  for (double dt : kRates)
    for (From from : {From::BetweenFrames, From::Update, From::LateUpdate, From::Routine})
      for (Kind kind : {Kind::Seconds, Kind::RealSeconds, Kind::Invoke, Kind::NextFrame})
        for (double seconds : {0.0, 0.25, 0.5, 1.0, 1.5}) {
          if (kind == Kind::NextFrame && seconds > 0) continue;
          // A start between frames counts from the current frame; the other places are first
          // reached in the next one. From Update at frame 0, 0.25 s at 1/60 s starts in frame 1
          // and ends in frame 16.
          const std::uint64_t start_frame = from == From::BetweenFrames ? engine.time().frame : engine.time().frame + 1;
          const std::uint64_t end = EndFrame(from, kind, seconds, dt);
          EXPECT_EQ(end, start_frame + FramesFor(seconds, dt))
              << "dt 1/" << std::lround(1 / dt) << ", from " << static_cast<int>(from) << ", kind "
              << static_cast<int>(kind) << ", " << seconds << " s: never in its own frame, never a frame late";
        }
}

TEST_F(TimingTest, RepeatedWaitsKeepTheirRateForAMinute) {
  for (double dt : kRates) {
    int ticks_1s = 0, ticks_half = 0;
    std::uint64_t chain_end = 0;
    Component* host = SceneObject::Create("host")->AddComponent<Launcher>();
    // The counter is passed in as a reference parameter, since a capture would die with the
    // temporary lambda. The loop has no exit of its own, so the host is destroyed before the
    // counters go out of scope.
    host->StartRoutine([](int& t) -> Routine {
      for (;;) {
        co_await WaitSeconds(1);
        ++t;
      }
    }(ticks_1s));
    host->StartRoutine([](int& t) -> Routine {
      for (;;) {
        co_await WaitSeconds(0.5);
        ++t;
      }
    }(ticks_half));
    const std::uint64_t first = engine.time().frame;
    host->StartRoutine([](std::uint64_t& end) -> Routine {
      for (int i = 0; i < 10; ++i) co_await WaitSeconds(0.25);
      end = Time::frameCount();
    }(chain_end));
    Step(FramesFor(60, dt), dt);
    EXPECT_EQ(ticks_1s, 60) << "dt " << dt;
    EXPECT_EQ(ticks_half, 120) << "dt " << dt;
    // Ten waits of 15 frames make 150 at 1/60 s; one frame lost per link would give 160.
    EXPECT_EQ(chain_end, first + FramesFor(2.5, dt)) << "ten chained 0.25 s waits, dt " << dt;
    DestroyImmediate(host->object());
  }
}

TEST_F(TimingTest, TimeSinceStartIsExactlyFramesTimesDelta) {
  for (double dt : kRates) {
    // A new engine for each rate starts its time at zero, which the fixture's engine would not on
    // the second pass.
    Engine local;
    local.StepFrames(FramesFor(30, dt), dt);
    // Exact equality on purpose: 1800 separate additions of 1/60 could miss 30.0 by a rounding
    // error.
    EXPECT_EQ(local.time().time, 30.0) << dt;
    EXPECT_EQ(local.time().unscaled_time, 30.0) << dt;
  }
}

TEST_F(TimingTest, FixedStepsFollowTimeAndALongFrameDropsItsBacklog) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  for (double dt : kRates) {
    auto* f = SceneObject::Create("f")->AddComponent<Fixed>();
    // A frame of zero length lets the component start without moving time, so the next second
    // holds exactly 50 fixed steps.
    Step(1, 0);  // Start
    Step(FramesFor(1, dt), dt);
    EXPECT_EQ(f->steps, 50) << "one second of 0.02 s steps, dt " << dt;
    f->steps = 0;
    Step(1, 1.0);
    EXPECT_EQ(f->steps, Engine::kMaxFixedSteps) << "a one-second frame runs at most " << Engine::kMaxFixedSteps;
    // This frame is worth one fixed step. Time left over from the long frame would show up here as
    // extra steps.
    Step(1, 0.02);
    EXPECT_EQ(f->steps, Engine::kMaxFixedSteps + 1) << "the backlog is gone";
    DestroyImmediate(f->object());
  }
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

// A fixed-step run's clock: the engine's unscaled time, counted from the start
// it was given, paused game or not; the system clock again once it is gone.
TEST(EngineClockTest, AClockStartDrivesThePlatformClockWithTheUnscaledTime) {
  const Ticks start = DateTime(2026, 3, 1, 9, 0, 0).ticks();
  {
    EngineConfig config;
    config.clock_start = start;
    CheckedEngine engine(config);
    EXPECT_EQ(Clock::UtcNow(), start);
    // Paused before stepping, so a clock that followed scaled time would stay at the start. 90
    // frames of 1/60 s are 1.5 s, written as 15 tenths to stay in whole ticks.
    Time::Pause("test");
    engine.StepFrames(90, 1.0 / 60);
    EXPECT_EQ(Clock::UtcNow(), start + 15 * kTicksPerSecond / 10);
    EXPECT_EQ(DateTime::UtcNow().ticks(), start + 15 * kTicksPerSecond / 10);
  }
  // The engine has left its scope. The hour's margin is far more than the 1.5 s it ran, so a clock
  // stuck at the engine's last value would fail.
  EXPECT_GT(Clock::UtcNow(), start + 3600 * kTicksPerSecond) << "the system's clock, years later";
  {
    CheckedEngine plain;
    EXPECT_GT(Clock::UtcNow(), start + 3600 * kTicksPerSecond) << "no start: the system's clock";
  }
}

}  // namespace
}  // namespace tb::testing
