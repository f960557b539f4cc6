// The drag hint and the scripted hand under the frame loop: the drag hint's
// stages and timing, its single start, the stop by a held press only once
// the hand moves, a moving or lost end, and its return; the scripted hand's
// passes on unscaled time.
#include <gtest/gtest.h>

#include "blocks/QZDragPosition.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/MyHelper.h"
#include "tests/ui/PopupTest.h"
#include "ui/PfTutorialHand.h"
#include "ui/QZPfUITutorialDragAndDrop.h"

namespace popuptest {
namespace {

using Stage = QZPfUITutorialDragAndDrop::QZDragAndDropStage;

// Each test runs on a fresh pair of world-space ends and a hint taken from the pool, then drives
// StartTutorial and steps frames of 1/64 s. The hint works in screen space while the ends live in
// the world, so positions are compared after projection through the camera that the constructor
// makes. Frame counts translate straight into stage times: 32 frames are 0.5 s.
class DragHintTest : public PopupTest {
 protected:
  DragHintTest() {
    MakeCamera();
    from = End("From", tb::Vec3(-2.0f, 0.0f, 0.0f));
    to = End("To", tb::Vec3(2.0f, 0.0f, 0.0f));
    hint = Pool().PopupUITutorialDragAndDropBlock(nullptr);
    // EXPECT rather than ASSERT, because gtest's fatal checks return from the function and cannot
    // be used in a constructor.
    EXPECT_NE(hint, nullptr);
  }
  static QZDragPosition* End(const char* name, const tb::Vec3& at) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    o->transform()->set_position(at);
    return o->AddComponent<QZDragPosition>();
  }
  bool HandShown() const { return hint->Hand()->object()->activeSelf(); }
  float HandX() const { return hint->Hand()->position().x; }
  static float ScreenX(const tb::Vec3& world) { return MyHelper::WorldToScreenPoint(world).x; }

  QZDragPosition* from = nullptr;
  QZDragPosition* to = nullptr;
  QZPfUITutorialDragAndDrop* hint = nullptr;
};

// The delay is passed once at the start; after the break the cycle goes back to Move, not to
// Delay. In frames: 32 of delay, 64 of movement, 16 at rest on the target and 32 hidden, so the
// second Move begins at frame 144, or 2.25 s.
TEST_F(DragHintTest, ACycleIsDelayMoveRestAndBreak) {
  hint->StartTutorial(from->transform(), to->transform(), 0.5f);
  EXPECT_EQ(hint->Stage(), Stage::Delay);
  EXPECT_FALSE(HandShown());
  Step(32);  // 0.5 s
  EXPECT_EQ(hint->Stage(), Stage::Move);
  EXPECT_TRUE(HandShown());
  EXPECT_NEAR(HandX(), ScreenX(from->GetCenterPosition()), 0.01f);
  Step(32);  // half-way
  // The midpoint of the two projected ends, with half a pixel of tolerance where the end points
  // get a hundredth.
  EXPECT_NEAR(HandX(), 0.5f * (ScreenX(from->GetCenterPosition()) + ScreenX(to->GetCenterPosition())), 0.5f);
  Step(32);
  EXPECT_EQ(hint->Stage(), Stage::FinalStage);
  EXPECT_NEAR(HandX(), ScreenX(to->GetCenterPosition()), 0.01f);
  Step(16);  // 0.25 s at the end
  EXPECT_EQ(hint->Stage(), Stage::BreakTimeForNext);
  EXPECT_FALSE(HandShown());
  Step(32);  // 0.5 s hidden
  EXPECT_EQ(hint->Stage(), Stage::Move);
  EXPECT_TRUE(HandShown());
}

TEST_F(DragHintTest, ASecondStartIsIgnored) {
  QZDragPosition* other = End("Other", tb::Vec3(5.0f, 0.0f, 0.0f));
  hint->StartTutorial(from->transform(), to->transform(), 0.25f);
  // Had this start won, its 3 s delay would still be running after 16 frames and the hand would
  // aim at x 5. Being in Move at the first end after 0.25 s shows that the first call's arguments
  // stayed.
  hint->StartTutorial(other->transform(), other->transform(), 3.0f);
  Step(16);
  EXPECT_EQ(hint->Stage(), Stage::Move);
  EXPECT_NEAR(HandX(), ScreenX(from->GetCenterPosition()), 0.01f);
}

TEST_F(DragHintTest, AMovingTargetBendsThePath) {
  hint->StartTutorial(from->transform(), to->transform(), 0.0f);
  Step(1);
  Step(32);
  to->transform()->set_position(tb::Vec3(2.0f, 3.0f, 0.0f));
  Step(1);
  // Both ends began at world y 0, so a path fixed at the start would keep the hand level with the
  // projected origin. Rising above it one frame after the change means the target's position is
  // read again during the move.
  EXPECT_GT(hint->Hand()->position().y, MyHelper::WorldToScreenPoint(tb::Vec3(0.0f)).y);
}

TEST_F(DragHintTest, ALostEndStopsTheHintWithinAFrame) {
  int stops = 0;
  hint->SetOnStopTutorial([&] { ++stops; });
  hint->StartTutorial(from->transform(), to->transform(), 0.3f);
  Step(5);
  // The target goes at frame 5 of a delay of about 19 frames (0.3 s), so the loss has to be
  // noticed before the hand has appeared.
  tb::Destroy(to->object());
  Step(2);
  EXPECT_FALSE(hint->IsStarted());
  EXPECT_EQ(stops, 1);
}

TEST_F(DragHintTest, AHeldPressStopsItOnlyOnceTheHandMoves) {
  hint->set_autoDestroyOnTouch(true);
  hint->StartTutorial(from->transform(), to->transform(), 0.5f);
  // Pressed and not released, so the press is still held when the delay runs out at frame 32. It
  // leaves the Delay stage alone and ends the hint one frame into Move.
  Input().Press(tb::Vec2(5.0f, 5.0f));
  Step(16);
  EXPECT_EQ(hint->Stage(), Stage::Delay);
  Step(16);
  EXPECT_EQ(hint->Stage(), Stage::Move);
  Step(1);
  EXPECT_FALSE(hint->IsStarted());
}

TEST_F(DragHintTest, StopAndReturnCallTheCallbackOnlyForARunningHint) {
  int stops = 0;
  hint->SetOnStopTutorial([&] { ++stops; });
  hint->StopTutorial();
  EXPECT_EQ(stops, 0);
  hint->StartTutorial(from->transform(), to->transform(), 1.0f);
  // Returning a running hint counts as a stop and calls the callback once, while the StopTutorial
  // above, on a hint that had not started, called nothing.
  Pool().ReturnUITutorialDragAndDropBlock(hint);
  EXPECT_EQ(stops, 1);
  QZPfUITutorialDragAndDrop* again = Pool().PopupUITutorialDragAndDropBlock(nullptr);
  ASSERT_EQ(again, hint);
  again->StartTutorial(from->transform(), to->transform(), 1.0f);
  again->StopTutorial();
  // The same object ran and stopped again, yet the count stays at 1: the return dropped the
  // callback, so the next user does not inherit it.
  EXPECT_EQ(stops, 1);
}

TEST_F(PopupTest, TheScriptedHandPlaysItsPassesOnUnscaledTimeThenHides) {
  tb::SceneObject* o =
      Spawn({{"name", "Hand"},
             {"components",
              {{{"type", "PfTutorialHand"},
                {"_autoStartTutorial", true},
                {"_destroyOnMouseTouch", false},
                {"_moveRoot", {{"ref", "Hand/Root"}}},
                {"_movement", {{{"from", {0, 0}}, {"to", {1, 1}}}, {{"from", {1, 0}}, {"to", {0, 1}}}}}}}},
             {"children", {{{"name", "Root"}}}}});
  auto* hand = o->GetComponent<PfTutorialHand>();
  // Paused before the first frame, so any progress below must come from unscaled time.
  tb::Time::Pause("settings");
  Step(1);  // its first frame starts it
  Step(32);
  EXPECT_NEAR(o->transform()->Find("Root")->position().x, 540.0f, 20.0f);
  // 3 passes of 2 x 1.2 s with a 0.5 s pause between them: 8.2 s.
  Step(518 - 33);  // 8.09 s
  EXPECT_TRUE(o->activeSelf());
  Step(16);  // 8.34 s
  EXPECT_FALSE(o->activeSelf());
  // The hand deactivates its object instead of destroying it, so the component can still be read
  // here.
  EXPECT_EQ(hand->Iterated(), 3);
  // The checks above are EXPECTs, so a failed one still reaches this line and the "settings" pause
  // is lifted.
  tb::Time::Resume("settings");
}

}  // namespace
}  // namespace popuptest
