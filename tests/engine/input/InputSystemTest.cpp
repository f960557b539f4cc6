#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/CheckedEngine.h"

namespace tb {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 64;
  InputSystem& input() { return engine.System<InputSystem>(); }
  // "D" went down, "H" held, "U" went up, "-" nothing, one letter per frame.
  std::string Frames(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      engine.Step(kDt);
      s += Input::GetMouseButtonDown(0) ? 'D' : Input::GetMouseButtonUp(0) ? 'U' : Input::GetMouseButton(0) ? 'H' : '-';
    }
    return s;
  }
  testing::CheckedEngine engine;
};

TEST_F(InputSystemTest, OneTransitionPerFrame) {
  input().Tap({10, 20});  // press and release queued in the same frame
  EXPECT_EQ(Frames(3), "DU-");
  input().Press({1, 1});
  input().Release();
  input().Press({2, 2});
  input().Release({3, 3});
  EXPECT_EQ(Frames(5), "DUDU-");
  EXPECT_EQ(Input::mousePosition(), Vec3(3, 3, 0));
}

TEST_F(InputSystemTest, ATransitionEndsTheFrameWhereItHappened) {
  input().Move({-1, 0});  // rides along up to the press
  input().Press({0, 0});
  input().Move({5, 0});   // waits behind the press
  input().Press({6, 0});  // already held: a move, not a transition
  input().Release({7, 0});
  input().Move({8, 0});  // waits behind the release
  engine.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(0, 0, 0));
  engine.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(7, 0, 0));
  EXPECT_EQ(input().delta(), Vec2(7, 0));
  engine.Step(kDt);
  EXPECT_EQ(Input::mousePosition(), Vec3(8, 0, 0));
  EXPECT_TRUE(input().idle());
}

TEST_F(InputSystemTest, TouchMirrorsThePointer) {
  EXPECT_EQ(Input::touchCount(), 0);
  input().Press({100, 200});
  engine.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
  input().Move({110, 200});
  engine.Step(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
  engine.Step(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  input().Release();
  engine.Step(kDt);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  engine.Step(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputSystemTest, TimedActionsLandInTheFirstFrameAtOrAfterTheirTime) {
  engine.Step(kDt);  // the script counts from when it is played
  input().Play({{2 * kDt, PointerAction::Kind::Down, {1, 1}},
                {2 * kDt, PointerAction::Kind::Up, {1, 1}},
                {5.5 * kDt, PointerAction::Kind::Down, {2, 2}}});
  EXPECT_EQ(Frames(8), "-DU--DHH");
  EXPECT_TRUE(input().idle());
}

// Plays a 0.1 s drag from (0, 0) to (60, 0), a move every 1/60 s (10 px),
// stepping at `dt`; the pointer per frame and its x.
void ExpectDrag(Engine& engine, double dt, const std::string& frames, const std::vector<float>& xs) {
  engine.System<InputSystem>().Play({{0, PointerAction::Kind::Drag, {0, 0}, {60, 0}, 0.1}});
  std::string s;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    engine.Step(dt);
    s += Input::GetMouseButtonDown(0) ? 'D' : Input::GetMouseButtonUp(0) ? 'U' : Input::GetMouseButton(0) ? 'H' : '-';
    EXPECT_NEAR(Input::mousePosition().x, xs[i], 1e-3) << "frame " << i + 1;
  }
  EXPECT_EQ(s, frames);
  EXPECT_TRUE(engine.System<InputSystem>().idle());
}

TEST_F(InputSystemTest, DragPlaysStepByStepAt60) {
  // the first move is due with the press but waits a frame: the press lands on the start point
  ExpectDrag(engine, 1.0 / 60, "DHHHHU-", {0, 20, 30, 40, 50, 60, 60});
}

TEST_F(InputSystemTest, DragPlaysStepByStepAt64) {
  ExpectDrag(engine, 1.0 / 64, "DHHHHHU-", {0, 10, 20, 30, 40, 50, 60, 60});
}

TEST_F(InputSystemTest, DragPressesAtItsStartAndReleasesAtItsEndAtAnyFrameRate) {
  for (const double dt : {1.0 / 120, 1.0 / 60, 1.0 / 30, 0.05, 0.2}) {
    SCOPED_TRACE(dt);
    input().Play({{0, PointerAction::Kind::Drag, {3, 4}, {63, 4}, 0.1}});
    engine.Step(dt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(3, 4, 0));
    float last = 3;
    for (int frame = 0; frame < 100 && !Input::GetMouseButtonUp(0); ++frame) {
      engine.Step(dt);
      EXPECT_GE(Input::mousePosition().x, last);  // moves only forward, never back to the start
      last = Input::mousePosition().x;
    }
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(63, 4, 0));
    EXPECT_TRUE(input().idle());
  }
}

TEST_F(InputSystemTest, LongDragInOneLongFrameIsCheap) {
  input().Play({{0, PointerAction::Kind::Drag, {0, 0}, {1000, 0}, 100'000}});
  engine.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  engine.Step(50'000);  // millions of moves are due: only the last one counts
  EXPECT_NEAR(Input::mousePosition().x, 500, 0.1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  engine.Step(60'000);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition().x, 1000);
  EXPECT_TRUE(input().idle());
}

TEST_F(InputSystemTest, ClearReleasesAHeldPointer) {
  input().Press({1, 1});
  engine.Step(kDt);
  input().Play({{1.0, PointerAction::Kind::Move, {9, 9}}});
  input().Clear();
  EXPECT_EQ(Frames(2), "U-");
  EXPECT_EQ(Input::mousePosition(), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace tb
