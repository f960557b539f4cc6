// Gesture handlers on the platform's pointer: frame scripts at 0.125 s, a
// press over the interface, a press and release in one frame, the disabled
// state, the swipe's merge-spot rule and range, and the collider click.
#include <gtest/gtest.h>

#include "blocks/QZPfMergeBoard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "level/QZInputHandlerClick.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZInputHandlerTap.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

constexpr double kDt = 0.125;

// Logs the base's steps: "start", "move+" (touched), "move-", "end", "tap".
class RecordingHandler : public QZInputHandlerBase {
 public:
  void _OnMoveStart(const tb::Vec3&) override { steps.push_back("start"); }
  void _OnMoving(float, bool touched, const tb::Vec3&, float, float) override {
    steps.push_back(touched ? "move+" : "move-");
  }
  void _OnMoveEnd(const tb::Vec3&) override { steps.push_back("end"); }
  void _OnTap(const tb::Vec3&) override { steps.push_back("tap"); }
  int Count(const std::string& step) const { return static_cast<int>(std::count(steps.begin(), steps.end(), step)); }
  std::vector<std::string> steps;
};

class GestureTest : public LevelTest {
 protected:
  GestureTest() : LevelTest(GameContent(), false) {
    handler = tb::SceneObject::Create("Handler")->AddComponent<RecordingHandler>();
    handler->SetEnabled(true);
  }
  // Press, `held` frames held, release; one frame each at 0.125 s.
  void PressFor(int held, tb::Vec2 at = {100, 100}) {
    Input().Press(at);
    Step(1, kDt);
    for (int i = 0; i < held; ++i) Step(1, kDt);
    Input().Release(at);
    Step(1, kDt);
  }
  RecordingHandler* handler = nullptr;
};

TEST_F(GestureTest, AHoldOfHalfASecondIsATapOneFrameMoreIsNot) {
  struct Case {
    int held;  // frames between the press and the release frame
    bool tap;
  };
  for (const Case c : {Case{0, true}, {3, true}, {4, false}, {8, false}}) {
    SCOPED_TRACE(c.held);
    handler->steps.clear();
    PressFor(c.held);
    EXPECT_EQ(handler->Count("start"), 1);
    EXPECT_EQ(handler->Count("end"), 1);
    EXPECT_EQ(handler->Count("tap"), c.tap ? 1 : 0);
  }
}

TEST_F(GestureTest, OneTapRunsItsStepsInOrder) {
  PressFor(1);
  EXPECT_EQ(handler->steps, (std::vector<std::string>{"start", "move-", "move+", "move-", "end", "tap"}));
}

TEST_F(GestureTest, APressOverTheInterfaceEndsNothingAndTapsNothing) {
  MakeButton();
  PressFor(1, {100, 100});  // a tap on the world first, so that a leaked tap would count
  handler->steps.clear();
  PressFor(0, {540, 960});  // on the button
  EXPECT_EQ(handler->Count("start"), 0);
  EXPECT_EQ(handler->Count("end"), 0);
  EXPECT_EQ(handler->Count("tap"), 0);
  EXPECT_EQ(handler->Count("move+"), 0);
  EXPECT_FALSE(handler->IsTouched());
}

TEST_F(GestureTest, PressAndReleaseInOneFrameAreBothSeen) {
  handler->_UpdateFrame(0.125f, PointerFrame{true, false, true, tb::Vec3(10, 10, 0)});
  EXPECT_EQ(handler->steps, (std::vector<std::string>{"start", "move-", "move-", "end", "tap"}));
  EXPECT_FALSE(handler->IsTouched());
}

TEST_F(GestureTest, ADisabledHandlerRaisesNothingAndItsCounterStands) {
  PressFor(0);
  handler->SetEnabled(false);
  handler->steps.clear();
  const float elapsed = handler->ElapsedTimeFromTouch();
  PressFor(2);
  EXPECT_TRUE(handler->steps.empty());
  EXPECT_EQ(handler->ElapsedTimeFromTouch(), elapsed);
}

TEST_F(GestureTest, TheTapHandlerReportsTheReleasePoint) {
  auto* tap = tb::SceneObject::Create("Tap")->AddComponent<QZInputHandlerTap>();
  tap->SetEnabled(true);
  std::vector<tb::Vec3> taps;
  tap->OnTap = [&](tb::Vec3 p) { taps.push_back(p); };
  PressFor(1, {300, 400});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], tb::Vec3(300, 400, 0));
}

class SwipeTest : public LevelTest {
 protected:
  SwipeTest() {
    MakeCamera(tb::Vec3(0, 10, -0.01f))->transform()->LookAt(tb::Vec3(0, 0, 0));
    board = engine->Instantiate("Prefabs/Element/QZPfMergeBoard")->GetComponent<QZPfMergeBoard>();
    swipe = tb::SceneObject::Create("Swipe")->AddComponent<QZInputHandlerSwipeLeftRight>();
    swipe->SetEnabled(true);
    swipe->OnSwipe = [this](bool, float value, float) { values.push_back(value); };
    Step(1, kDt);  // the camera is found
  }
  tb::Vec2 SpotOnScreen(int positionID) const {
    const tb::Vec3 s = tb::Camera::main()->WorldToScreenPoint(board->SpotAt(positionID)->transform()->position());
    return {s.x, s.y};
  }
  // Press at `from`, move by dx in one frame, release there.
  void Drag(tb::Vec2 from, float dx) {
    Input().Press(from);
    Step(1, kDt);
    Input().Move(from + tb::Vec2(dx, 0));
    Step(1, kDt);
    Input().Release();
    Step(1, kDt);
  }
  QZPfMergeBoard* board = nullptr;
  QZInputHandlerSwipeLeftRight* swipe = nullptr;
  std::vector<float> values;
};

TEST_F(SwipeTest, APressOnAPieceIsLeftToTheBoardAnEmptySpotTurnsTheFigure) {
  ASSERT_TRUE(board->SetBlockPiece(0, DescriptorElement::QZBlockPieceType::Level1, false));
  EXPECT_TRUE(swipe->_IsTouchOnIgnore(tb::Vec3(SpotOnScreen(0), 0)));
  Drag(SpotOnScreen(0), 100);
  EXPECT_TRUE(values.empty());

  EXPECT_FALSE(swipe->_IsTouchOnIgnore(tb::Vec3(SpotOnScreen(1), 0)));
  Drag(SpotOnScreen(1), 270);  // half the range: 540 pixels on a 1080 wide screen
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(swipe->MaxSwipeDistance(), 540.0f);
  EXPECT_FLOAT_EQ(swipe->CurrentSwipeInput(), 0.5f);
  Drag(SpotOnScreen(1), 540);  // the next gesture goes on from there and stops at 1
  EXPECT_FLOAT_EQ(swipe->CurrentSwipeInput(), 1.0f);

  swipe->set_SensitivenessX(-3.0f);
  EXPECT_FLOAT_EQ(swipe->SensitivenessX(), 0.1f);
}

TEST_F(SwipeTest, AClickOnTheColliderWorksWhileTheHandlerIsOff) {
  auto* click = tb::SceneObject::Create("Click")->AddComponent<QZInputHandlerClick>();
  ASSERT_FALSE(click->GetEnabled());
  std::vector<tb::Collider*> clicked;
  click->OnClicked = [&](tb::Collider* c) { clicked.push_back(c); };
  Input().Press(SpotOnScreen(2));
  Step(1, kDt);
  Input().Release(SpotOnScreen(2));
  Step(1, kDt);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0]->object(), board->SpotAt(2)->object());
  // Held longer than 0.2 s: no click.
  Input().Press(SpotOnScreen(2));
  Step(3, kDt);
  Input().Release(SpotOnScreen(2));
  Step(1, kDt);
  EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
}  // namespace leveltest
