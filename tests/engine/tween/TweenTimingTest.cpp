/*
 * Checks when a single tween starts, moves, loops, ends and calls back. Tweens are made by the DO
 * functions, set up through the returned handle and moved on by Step, one tween phase a frame.
 * Most durations are whole numbers of 1/64 s frames, so values can be compared exactly, and moves
 * of 64 units cover one unit a frame. Later tests cover killing, pausing, dead targets, callbacks
 * that throw and tweens made while a frame is running.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

namespace tb::testing {
namespace {

using Timing = TweenTest;

TEST_F(Timing, OneSecondMoveEndsExactlyAtFrame64AndCompletesOnce) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(64, 0, 0), 1).SetEase(Ease::Linear).OnComplete(Note("done"));
  // One frame before the end: 63/64 of the way, with the tween still alive.
  Step(63);
  EXPECT_EQ(t->localPosition().x, 63.0f);
  EXPECT_TRUE(IsTweening(t));
  EXPECT_EQ(Count("done"), 0);
  Step();
  EXPECT_EQ(t->localPosition(), Vec3(64, 0, 0));
  EXPECT_EQ(Count("done"), 1);
  EXPECT_FALSE(IsTweening(t));
  // Further frames must not fire the callback again.
  Step(10);
  EXPECT_EQ(Count("done"), 1);
}

TEST_F(Timing, DefaultEaseIsOutQuad) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(64, 0, 0), 1);
  Step(32);
  EXPECT_EQ(t->localPosition().x, 48.0f);  // 1 - (1 - 0.5)^2 = 0.75
}

TEST_F(Timing, FromValueIsWrittenAtOnceAndHeldThroughTheDelay) {
  Transform* t = MakeTransform();
  auto tween = DOScale(t, 1.0f, 1).From(0.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  EXPECT_EQ(t->localScale(), Vec3(0));
  Step(32);
  EXPECT_EQ(t->localScale(), Vec3(0));
  Step(32);
  EXPECT_EQ(t->localScale(), Vec3(0.5f));
  Step(32);
  EXPECT_EQ(t->localScale(), Vec3(1));
  EXPECT_FALSE(tween.IsActive());
}

// From without a value swaps the ends: the given position is written at once as the start, and the
// position held before becomes the goal.
TEST_F(Timing, FromCurrentRunsBackToTheStartingValue) {
  Transform* t = MakeTransform();
  t->set_localPosition(Vec3(1, 2, 3));
  DOLocalMove(t, Vec3(9, 9, 9), 0.5f).From();
  EXPECT_EQ(t->localPosition(), Vec3(9, 9, 9));
  Step(32);
  EXPECT_EQ(t->localPosition(), Vec3(1, 2, 3));
}

TEST_F(Timing, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(10, 0, 0), 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
  Step(8);
  EXPECT_EQ(t->localPosition().x, 0.0f);
  t->set_localPosition(Vec3(6, 0, 0));  // moved by someone else during the delay
  // Eight frames finish the 16-frame delay and 16 more are half of the move. A start read at
  // creation would have been 0 and would give 5 instead of 8.
  Step(8 + 16);
  EXPECT_EQ(t->localPosition().x, 8.0f);  // halfway from 6 to 10
}

// One looping case. A count of -1 means endless, and completed tells whether the callback must
// have fired by the last frame.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;  // at 1/64 s, for a 0.5 s tween from 0 to 1
  float expected;
  bool completed;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueAndCompletion) {
  const LoopCase& c = GetParam();
  float v = 0;
  // The lambdas hold v by reference, so v has to outlive the frames stepped below.
  DOTo<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type)
      .OnComplete(Note("done"));
  Step(c.frames);
  EXPECT_EQ(v, c.expected);
  EXPECT_EQ(Count("done"), c.completed ? 1 : 0);
}

// One pass is 32 frames. RestartJumpsBack stops at 40, which is 8 frames into the second pass, so
// 8/32 = 0.25. EndlessYoyoKeepsGoing runs 656 frames: 20 whole passes bring it back to the start
// and 16 more reach 0.5. EndlessRestartKeepsGoing runs 688, which is 21 passes and 16 frames.
INSTANTIATE_TEST_SUITE_P(
    All, Loops,
    ::testing::Values(LoopCase{"YoyoTwoAtTheTurn", 2, LoopType::Yoyo, 32, 1.0f, false},
                      LoopCase{"YoyoTwoOnTheWayBack", 2, LoopType::Yoyo, 48, 0.5f, false},
                      LoopCase{"YoyoTwoEndsAtTheStart", 2, LoopType::Yoyo, 64, 0.0f, true},
                      LoopCase{"YoyoThreeEndsAtTheEnd", 3, LoopType::Yoyo, 96, 1.0f, true},
                      LoopCase{"RestartJumpsBack", 2, LoopType::Restart, 40, 0.25f, false},
                      LoopCase{"RestartTwoEndsAtTheEnd", 2, LoopType::Restart, 64, 1.0f, true},
                      LoopCase{"ZeroCountsAsOne", 0, LoopType::Restart, 32, 1.0f, true},
                      LoopCase{"EndlessYoyoKeepsGoing", -1, LoopType::Yoyo, 64 * 10 + 16, 0.5f, false},
                      LoopCase{"EndlessRestartKeepsGoing", -1, LoopType::Restart, 64 * 10 + 48, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timing, KillStopsWhereItStandsWithoutCallback) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(64, 0, 0), 1).SetEase(Ease::Linear).OnComplete(Note("done"));
  Step(16);
  EXPECT_EQ(Kill(t), 1);
  Step(64);
  EXPECT_EQ(t->localPosition().x, 16.0f);
  EXPECT_EQ(Count("done"), 0);
  // The first call removed the tween, so nothing is left to count.
  EXPECT_EQ(Kill(t), 0);
}

// The move is still in its 3 s delay and the scale never ends by itself, yet both go to their end
// values and call back once.
TEST_F(Timing, KillWithCompleteJumpsToTheEndAndCallsBack) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(5, 0, 0), 1).SetDelay(3).OnComplete(Note("move"));
  DOScale(t, 2.0f, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("scale"));
  Step(3);
  EXPECT_EQ(Kill(t, true), 2);
  EXPECT_EQ(t->localPosition(), Vec3(5, 0, 0));
  EXPECT_EQ(t->localScale(), Vec3(2));  // an endless tween ends at its end value
  EXPECT_EQ(Count("move"), 1);
  EXPECT_EQ(Count("scale"), 1);
  // More frames show that neither tween is still alive to call back again.
  Step(3);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Timing, KillOnlyTouchesItsTarget) {
  Transform* a = MakeTransform("a");
  Transform* b = MakeTransform("b");
  DOLocalMove(a, Vec3(1), 1);
  DOLocalMove(b, Vec3(1), 1);
  Kill(a);
  EXPECT_FALSE(IsTweening(a));
  EXPECT_TRUE(IsTweening(b));
  // The result is 1 because the tween on a is already gone.
  EXPECT_EQ(KillAll(), 1);
  EXPECT_FALSE(IsTweening(b));
}

// A handle may be used after its tween has finished. Complete, SetLoops and SetDelay then have no
// effect and must not bring the tween back or repeat its callback.
TEST_F(Timing, HandleKillAndComplete) {
  Transform* t = MakeTransform();
  auto move = DOLocalMove(t, Vec3(4, 0, 0), 1).OnComplete(Note("done"));
  EXPECT_TRUE(move.IsActive());
  move.Complete();
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(t->localPosition().x, 4.0f);
  move.Complete();  // a second call on a finished tween does nothing
  move.SetLoops(3).SetDelay(1);
  EXPECT_EQ(Count("done"), 1);
}

// The callback adds a tween to the target while Kill is still working on it. Kill counts just the
// tween that was there before, and the new one runs from 1 to 2, so 32 frames give 1.5.
TEST_F(Timing, CompletingCallbackMayStartTheNextTweenOnTheSameTarget) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(1, 0, 0), 1).OnComplete([&] { DOLocalMove(t, Vec3(2, 0, 0), 1).SetEase(Ease::Linear); });
  EXPECT_EQ(Kill(t, true), 1);  // the tween started by the callback survives this kill
  EXPECT_TRUE(IsTweening(t));
  Step(32);
  EXPECT_EQ(t->localPosition().x, 1.5f);
}

TEST_F(Timing, ScaledTweensHoldWhilePausedUnscaledOnesRun) {
  Transform* scaled = MakeTransform("scaled");
  Transform* unscaled = MakeTransform("unscaled");
  DOLocalMove(scaled, Vec3(64, 0, 0), 1).SetEase(Ease::Linear);
  DOLocalMove(unscaled, Vec3(64, 0, 0), 1).SetEase(Ease::Linear).SetUnscaled();
  // The same name is passed to Resume below to lift this pause.
  Time::Pause("test");
  Step(16);
  EXPECT_EQ(scaled->localPosition().x, 0.0f);
  EXPECT_EQ(unscaled->localPosition().x, 16.0f);
  Time::Resume("test");
  Step(16);
  // The paused frames are not made up for: the scaled tween has moved 16 frames and the unscaled
  // one 32.
  EXPECT_EQ(scaled->localPosition().x, 16.0f);
  EXPECT_EQ(unscaled->localPosition().x, 32.0f);
}

// The parent is switched off, which makes the child inactive too, and the tween must still finish
// and call back.
TEST_F(Timing, KeepsRunningOnAnInactiveObject) {
  SceneObject* parent = SceneObject::Create("parent");
  Transform* t = MakeTransform("child", parent);
  DOLocalMove(t, Vec3(1, 0, 0), 0.5f).OnComplete(Note("done"));
  parent->SetActive(false);
  Step(32);
  EXPECT_EQ(t->localPosition().x, 1.0f);
  EXPECT_EQ(Count("done"), 1);
}

TEST_F(Timing, DiesWithItsTargetWithoutCallback) {
  Transform* t = MakeTransform();
  auto tween = DOLocalMove(t, Vec3(1, 0, 0), 0.5f).OnComplete(Note("done"));
  // Still in its 16-frame delay when the target goes, so a tween that has not begun is covered as
  // well.
  DOScale(t, 2.0f, 0.5f).SetDelay(0.25f).OnComplete(Note("done"));
  Step(4);
  Destroy(t->object());
  Step();  // destroyed at the end of that frame
  // Long past the end of both tweens, so a late callback would show up in the count.
  Step(64);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Count("done"), 0);
  EXPECT_EQ(TweenSystem::Get().RunningCount(), 0);
  // A null target gives a handle that is not active instead of a failure.
  EXPECT_FALSE(DOLocalMove(nullptr, Vec3(1), 1).IsActive());
}

// With no duration, endless looping has no pass to repeat, so the tween ends in its first step and
// calls back once. A negative duration also ends at once after its delay, here within 17 frames.
TEST_F(Timing, ZeroDurationEndsInTheFirstStep) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(3, 0, 0), 0).SetLoops(-1).OnComplete(Note("done"));
  DOScale(t, 2.0f, -1).SetDelay(0.25f);
  Step();
  EXPECT_EQ(t->localPosition().x, 3.0f);
  EXPECT_EQ(Count("done"), 1);
  Step(16);
  EXPECT_EQ(t->localScale(), Vec3(2));
}

// Made in an Update: advanced by that frame's tween phase. Made in a
// completion callback: waits for the next frame.
class Starter : public Component {
 public:
  Transform* target = nullptr;
  void Update() override {
    // Update runs each frame, and without this check a new tween would be added every time.
    if (started) return;
    started = true;
    DOLocalMove(target, Vec3(64, 0, 0), 1).SetEase(Ease::Linear);
  }
  bool started = false;
};

TEST_F(Timing, TweenMadeInUpdateAdvancesInTheSameFrame) {
  Transform* t = MakeTransform();
  Step();  // Start phase
  t->object()->AddComponent<Starter>()->target = t;
  Step();  // Start, then Update makes the tween; the tween phase advances it
  // One frame of a 64-unit move. It would still be 0 if the tween had waited for the next frame.
  EXPECT_EQ(t->localPosition().x, 1.0f);
}

// From(1) writes the scale at once, so it reads 1 after the first frame. Had the new tween also
// moved in that frame, it would read 2, since it grows by one a frame.
TEST_F(Timing, TweenMadeInACallbackWaitsForTheNextFrame) {
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(1, 0, 0), 0).OnComplete([&] { DOScale(t, 65.0f, 1).From(1.0f).SetEase(Ease::Linear); });
  Step();
  EXPECT_EQ(t->localScale(), Vec3(1));
  Step();
  EXPECT_EQ(t->localScale(), Vec3(2));
}

// The first two tweens end on the same frame. The second callback must still run after the first
// one throws, and the third tween must go on to its own end at 0.5 s.
TEST_F(Timing, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture logs;
  Transform* t = MakeTransform();
  DOLocalMove(t, Vec3(1), 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
  DOScale(t, 2.0f, 0.25f).OnComplete(Note("next"));
  // Binding the callback to t gives the log an owner to name.
  DOScale(t, 3.0f, 0.5f).OnComplete(Callback<>(t, [] { throw std::runtime_error("bound"); }));
  Step(16);
  EXPECT_TRUE(logs.Has(LogLevel::Error, "boom"));
  EXPECT_EQ(Count("next"), 1);
  Step(16);
  EXPECT_TRUE(logs.Has(LogLevel::Error, "exception in t/Transform: bound")) << "names the callback's owner";
}

// The setter throws on its first write. That tween is dropped and logged, while the move beside it
// finishes normally.
TEST_F(Timing, ThrowingSetterDropsOnlyThatTween) {
  LogCapture logs;
  Transform* t = MakeTransform();
  auto bad = DOTo<float>([] { return 0.0f; }, [](const float&) { throw std::runtime_error("setter"); }, 1.0f, 1);
  DOLocalMove(t, Vec3(1), 0.25f);
  Step(16);
  EXPECT_TRUE(logs.Has(LogLevel::Error, "setter"));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(t->localPosition(), Vec3(1));
}

// The result is 8 times the curve's value at the elapsed share of time. The straight curve gives
// 0.25 and so 2, the constant one gives 0.5 and so 4 wherever it is read, and the empty one gives
// 0.75 and so 6. The ease can be changed halfway because the value comes from elapsed time and not
// from the last value written.
TEST_F(Timing, CurveEase) {
  float v = 0;
  auto tween = DOTo<float>([&] { return v; }, [&](const float& x) { v = x; }, 8.0f, 1);
  tween.SetEase(AnimationCurve::Linear(0, 0, 1, 1));
  Step(16);
  EXPECT_EQ(v, 2.0f);
  tween.SetEase(AnimationCurve::Constant(0, 1, 0.5f));
  Step(16);
  EXPECT_EQ(v, 4.0f);
  tween.SetEase(AnimationCurve());  // no keys: straight
  Step(16);
  EXPECT_EQ(v, 6.0f);
}

TEST_F(Timing, PlainColourValue) {
  Color c = Color::black;
  DOTo<Color>([&] { return c; }, [&](const Color& x) { c = x; }, Color::white, 0.5f).SetEase(Ease::Linear);
  Step(16);
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

// 1/60 has no exact binary form, so adding frames up can land slightly under the duration. The
// tween must still end on its nominal frame: 3 s at 1/60 is frame 180, not 181, and not 179
// either.
TEST_F(Timing, TweensEndOnTheirFrameAtSixtyAndSixtyFourFramesASecond) {
  for (double dt : {1.0 / 60, 1.0 / 64})
    for (float seconds : {0.5f, 1.0f, 1.5f, 3.0f}) {
      Transform* t = MakeTransform();
      DOLocalMove(t, Vec3(1, 0, 0), seconds).SetEase(Ease::Linear).OnComplete(Note("done"));
      // Rounding matters, because a quotient slightly below 180 would be cut to 179 by the cast
      // alone.
      const int frames = static_cast<int>(std::lround(seconds / dt));
      Step(frames - 1, dt);
      EXPECT_EQ(Count("done"), 0) << seconds << " s at dt " << dt;
      Step(1, dt);
      EXPECT_EQ(Count("done"), 1) << seconds << " s at dt " << dt << ": ends in frame " << frames << ", not later";
      // Count reads the whole journal, so it is emptied before the next pair of values.
      journal.clear();
    }
}

}  // namespace
}  // namespace tb::testing
