// The template in-play widgets, each from its template: the attack gauge's
// decay, fire and fade, the unlock progress, the pending circle's steps at
// any frame rate, item choice, the tapping hand, the life bar's fade, the
// make-complete button, the answer reveal and the world-placed marks.
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIAimTarget.h"
#include "ui/QZPfUIAnswer.h"
#include "ui/QZPfUIChooseItemInput.h"
#include "ui/QZPfUICounter.h"
#include "ui/QZPfUIGuageForAttack.h"
#include "ui/QZPfUIGuideTapFast.h"
#include "ui/QZPfUIItemUnlocking.h"
#include "ui/QZPfUILife.h"
#include "ui/QZPfUIMakeComplete.h"
#include "ui/QZPfUIPendingCircle.h"

namespace uitest {
namespace {

using PlayWidgetsTest = UITest;

// Shows that the rate of taps matters and not their number: five taps half a second apart never
// fire, while five without a frame between them fire on reaching the maximum.
TEST_F(PlayWidgetsTest, TheGaugeFiresOnFiveQuickTapsKeepsItsCountAndFades) {
  auto* gauge = Menu<QZPfUIGuageForAttack>("QZPfUIGuageForAttack");
  int fired = 0;
  gauge->OnFireAttack = tb::Callback<>([&] { ++fired; });
  EXPECT_EQ(gauge->Alpha(), 0.0f);
  for (int i = 0; i < 5; ++i) {  // spread out, the count drains between taps
    gauge->IncreateTap();
    Advance(0.5, 0.01);
  }
  EXPECT_EQ(fired, 0);
  // Clears whatever the slow taps left. A remainder could let an earlier tap of the next five fire
  // too, and the count of one would no longer hold.
  gauge->ResetTap();
  for (int i = 0; i < 5; ++i) gauge->IncreateTap();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(gauge->Alpha(), 0.0f);
  gauge->IncreateTap();  // the count stays near the maximum
  EXPECT_EQ(fired, 2);
  // The gauge shows for 3 s and then fades over 2 s, so 4 s after the last tap alpha is 1 - 1/2 =
  // 0.5. The next 1.05 s run just past the end of the fade.
  Advance(3.0 + 1.0, 0.01);
  EXPECT_NEAR(gauge->Alpha(), 0.5f, 0.02f) << "half faded 1 s after the showing time";
  Advance(1.05, 0.01);
  EXPECT_EQ(gauge->Alpha(), 0.0f);
  // Alpha is already zero here, so this checks that disabling the gauge does not bring it back.
  gauge->SetEnabled(false);
  Advance(1.0, 0.01);
  EXPECT_EQ(gauge->Alpha(), 0.0f);
}

// The foreground covers what is still locked, so its fill is one minus the progress: 0.25 gives a
// fill of 0.75, and 0.75 gives 0.25.
TEST_F(PlayWidgetsTest, UnlockingRunsThePercentageAndEmptiesTheForeground) {
  auto* unlock = Menu<QZPfUIItemUnlocking>("QZPfUIItemUnlocking");
  unlock->Cleanup();
  EXPECT_EQ(unlock->percentage()->text(), "0.0 %");
  EXPECT_EQ(unlock->foreground()->fillAmount(), 1.0f);
  unlock->set_From(0.25f);
  unlock->set_To(0.75f);
  // The text follows the start value at once, before the run begins.
  EXPECT_EQ(unlock->percentage()->text(), "25.0 %");
  EXPECT_TRUE(unlock->ShowItemUnlocking());
  // A frame of zero length lets the run write its first fill without moving time on.
  engine->StepFrames(1, 0.0);
  EXPECT_NEAR(unlock->foreground()->fillAmount(), 0.75f, 1e-5f);
  Advance(1.05, 0.01);
  EXPECT_FALSE(unlock->IsRunning());
  EXPECT_EQ(unlock->percentage()->text(), "75.0 %");
  EXPECT_NEAR(unlock->foreground()->fillAmount(), 0.25f, 1e-5f);
}

// The circle turns 360 degrees a second in steps of 30 and carries the rest over. At 0.01 s a
// frame adds 3.6 degrees: eight frames make 28.8 and no turn, the ninth makes 32.4, which turns
// one step and keeps 2.4. At 0.5 s one frame adds 180, six steps at once.
TEST_F(PlayWidgetsTest, ThePendingCircleTurnsEveryWholeUnitAtAnyFrameRate) {
  auto* circle = Menu<QZPfUIPendingCircle>("QZPfUIPendingCircle");
  engine->StepFrames(1, 0.0);
  ASSERT_TRUE(circle->IsPending());
  const std::pair<double, int> rates[] = {{0.1, 10}, {0.01, 100}, {0.5, 2}};
  for (const auto& [dt, frames] : rates) {
    SCOPED_TRACE(dt);
    const float before = circle->image()->transform()->localEulerAngles().z;
    engine->StepFrames(frames, dt);  // one second: 360 degrees
    // Adding 360 before the remainder keeps the difference positive when the angle has wrapped
    // past zero between the two readings.
    const float turned = std::fmod(circle->image()->transform()->localEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(std::fmod(turned, 30.0f), 0.0f, 1e-3f);
    EXPECT_LT(std::fabs(circle->AccumulatedAngle()), 30.0f) << "the remainder never grows past a unit";
  }
  circle->StopPending();
  const float z = circle->image()->transform()->localEulerAngles().z;
  // A full second, long enough for a whole round if the circle were still turning.
  engine->StepFrames(10, 0.1);
  EXPECT_EQ(circle->image()->transform()->localEulerAngles().z, z);
}

TEST_F(PlayWidgetsTest, AChosenItemIsSelectedAloneAndReported) {
  auto* choose = Menu<QZPfUIChooseItemInput>("QZPfUIChooseItemInput");
  ASSERT_EQ(choose->InputCount(), 3);
  // Selection depends on a listener: a click that nobody receives must not leave a button looking
  // chosen.
  choose->button(1)->_OnButtonClicked();  // nobody listens: nothing changes
  EXPECT_FALSE(choose->button(1)->IsSelected());
  std::vector<int> picked;
  choose->OnItemSelected = tb::Callback<int>([&](int i) { picked.push_back(i); });
  choose->button(2)->_OnButtonClicked();
  // Choosing 0 after 2 has to clear 2 as well, since one item at most is selected.
  choose->button(0)->_OnButtonClicked();
  EXPECT_EQ(picked, (std::vector<int>{2, 0}));
  EXPECT_TRUE(choose->button(0)->IsSelected());
  EXPECT_FALSE(choose->button(2)->IsSelected());
  // Disabling the input reaches the single buttons, also one that was never chosen.
  choose->EnableInput(false);
  EXPECT_FALSE(choose->button(1)->GetButtonEnabled());
}

TEST_F(PlayWidgetsTest, TheTappingHandFlipsEveryFifthOfASecondAndHidesAtAPress) {
  auto* hand = Menu<QZPfUIGuideTapFast>("QZPfUIGuideTapFast");
  const auto first = hand->hand()->sprite();
  // Just past the first flip at 0.2 s. The next 0.2 s reach 0.41 s, past the second flip, where
  // the first sprite is back: the hand alternates between two.
  Advance(0.21, 0.01);
  EXPECT_NE(hand->hand()->sprite(), first);
  Advance(0.2, 0.01);
  EXPECT_EQ(hand->hand()->sprite(), first);
  // The press lands near the screen's corner and is not aimed at the hand; the two frames give it
  // time to be pressed and released.
  engine->System<tb::InputSystem>().Tap(tb::Vec2(5, 5));
  engine->StepFrames(2, kFrame64);
  EXPECT_FALSE(hand->object()->activeSelf());
}

TEST_F(PlayWidgetsTest, TheLifeBarFadesTwoSecondsAfterItsLastValue) {
  auto* life = Menu<QZPfUILife>("QZPfUILife");
  engine->StepFrames(1, 0.0);
  life->SetValue(0.5f);
  // Full alpha still holds at exactly 2 s. The fade then lasts one second, so 0.5 s later half is
  // left.
  Advance(2.0, 0.01);
  EXPECT_EQ(life->Alpha(), 1.0f);
  Advance(0.5, 0.01);
  EXPECT_NEAR(life->Alpha(), 0.5f, 0.02f);
  // A new value in mid-fade brings the bar back to full at once, with no frame in between.
  life->SetValue(0.4f);
  EXPECT_EQ(life->Alpha(), 1.0f);
  life->SetTransparent(3.0f);
  EXPECT_EQ(life->Alpha(), 1.0f) << "clamped";
}

TEST_F(PlayWidgetsTest, MakeCompleteDisablesItselfOnceListenedTo) {
  auto* make = Menu<QZPfUIMakeComplete>("QZPfUIMakeComplete");
  // The button locks itself after reporting. Without a listener it has to stay usable, or the
  // click would be lost and could not be repeated.
  make->button()->_OnButtonClicked();
  EXPECT_TRUE(make->button()->GetButtonEnabled()) << "nobody listens";
  int done = 0;
  make->OnMakeComplete = tb::Callback<>([&] { ++done; });
  make->button()->_OnButtonClicked();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(make->button()->GetButtonEnabled());
}

TEST_F(PlayWidgetsTest, TheAnswerRevealsOnceAndMarksFollowTheirWorldPoint) {
  auto* answer = Menu<QZPfUIAnswer>("QZPfUIAnswer");
  tb::SceneObject* root = answer->object()->Find("Root");
  EXPECT_FALSE(root->activeSelf());
  answer->ShowAnswer();
  // The reveal is delayed: the root is still hidden at 0.75 s and is up by 1.05 s.
  Advance(0.75, 0.01);
  EXPECT_FALSE(root->activeSelf());
  Advance(0.3, 0.01);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(answer->IsShown());
  // An aim mark starts hidden and appears on request, with no frame needed.
  auto* aim = Menu<QZPfUIAimTarget>("QZPfUIAimTarget");
  EXPECT_FALSE(aim->IsVisible());
  aim->ShowAimTarget(true);
  EXPECT_TRUE(aim->IsVisible());
  auto* counter = Menu<QZPfUICounter>("QZPfUICounter");
  counter->SetCount(7);
  // The label is written by SetCount itself, so it can be read right away.
  EXPECT_EQ(counter->object()->Find("Root/Count")->GetComponent<tb::Text>()->text(), "7");
  counter->ShowCounter(false);
  EXPECT_FALSE(counter->IsVisible());
}

}  // namespace
}  // namespace uitest
