// The interface toast reached through the hub's "not enough" shortcut: its
// timeline at 1080 x 1920, a clean hand-out, overlapping notices, a double
// start and paused time; and its world-space twin.
#include "effects/QZPfEffectToastMessage.h"
#include "effects/QZPfUIEffectToastMessage.h"
#include "tests/effects/EffectsTestSupport.h"

namespace effectstest {
namespace {

class ToastTest : public EffectsTest {
 protected:
  // The toast the shortcut popped: the newest one handed out.
  QZPfUIEffectToastMessage* Shown() {
    QZPfUIEffectToastMessage* last = nullptr;
    for (auto* t : engine->FindObjectsOfType<QZPfUIEffectToastMessage>())
      if (t->object()->parent() != pool->object()) last = t;
    return last;
  }
};

TEST_F(ToastTest, NotEnoughRisesFadesAndReturnsAtTwoPointSix) {
  // Two frame lengths show that the timeline does not depend on the frame rate. The second round
  // takes the toast that the first one returned, so the idle count is 1 both times.
  for (double dt : {kFrame64, kFrame60}) {
    SCOPED_TRACE(dt);
    hub->ShowMessageNotEnough(Define::TextNotEnoughGem);
    QZPfUIEffectToastMessage* toast = Shown();
    ASSERT_NE(toast, nullptr);
    tb::RichText* label = toast->label();
    EXPECT_EQ(label->text(), "Not enough Gem");
    // The shortcut sets its own size; a toast taken straight from the pool has 128.
    EXPECT_EQ(label->fontSize(), 64.0f);
    EXPECT_EQ(label->color(), tb::Color::red);
    // Centred (canvas units from the lower-left corner), then up 5 % of the screen at once.
    EXPECT_EQ(label->transform()->localPosition(), tb::Vec3(540, 960 + 96, 0));
    EXPECT_EQ(label->alpha(), 1.0f);
    Advance(0.5, dt);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    Advance(0.5, dt);
    EXPECT_LT(label->alpha(), 1.0f);
    Advance(1.5, dt);
    EXPECT_NEAR(label->alpha(), 0.0f, 0.02f);
    // After 2.5 s the label has climbed another 10 % of the 1920 screen: 960 + 96 + 192 = 1248.
    // The toast is still active here and goes back 0.1 s later.
    EXPECT_NEAR(label->transform()->localPosition().y, 960 + 96 + 192, 0.5f);
    EXPECT_TRUE(toast->object()->activeSelf());
    Advance(0.1, dt);
    EXPECT_FALSE(toast->object()->activeSelf());
    EXPECT_EQ(Idle(Kind::QZPfUIEffectToastMessage), 1);
  }
}

TEST_F(ToastTest, AReusedToastStartsWhiteAtItsDefaultSizeAndEmpty) {
  auto* toast = pool->PopupUIEffectToastMessage(nullptr);
  toast->set_Message("Failed to show AD. Try it later");
  toast->set_FontSize(80);
  toast->set_FontSize(-1);  // ignored
  EXPECT_EQ(toast->FontSize(), 80.0f);
  toast->set_TextColor(tb::Color::red);
  toast->SetPositionInCanvas({540, 768, 0});
  toast->StartEffect(0);
  // Past the return at 2.6 s, so the next request finds this toast idle.
  Advance(2.7);
  auto* again = pool->PopupUIEffectToastMessage(nullptr);
  // Has to be the same object, or the checks below would pass on a fresh toast without proving any
  // reset.
  ASSERT_EQ(again, toast);
  EXPECT_EQ(again->label()->text(), "");
  EXPECT_EQ(again->label()->fontSize(), 128.0f);
  EXPECT_EQ(again->label()->color(), tb::Color::white);
  EXPECT_EQ(again->label()->transform()->localPosition(), tb::Vec3(0.0f));
  EXPECT_EQ(again->TextShowingTime, 2.5f);
}

TEST_F(ToastTest, TwoNoticesOverlapWithoutCuttingEachOtherShort) {
  hub->ShowMessageNotEnough("one");
  QZPfUIEffectToastMessage* first = Shown();
  Advance(1.0);
  hub->ShowMessageNotEnough("two");
  QZPfUIEffectToastMessage* second = Shown();
  ASSERT_NE(first, second);
  // At 2.65 s the first toast has passed its 2.6 s, while the second is only 1.65 s into its own
  // show. The next step reaches 3.65 s, just after the second one's end at 3.6 s.
  Advance(1.65);
  EXPECT_FALSE(first->object()->activeSelf());
  EXPECT_TRUE(second->object()->activeSelf());
  Advance(1.0);
  EXPECT_FALSE(second->object()->activeSelf());
  // The second notice could not take the toast still on show, so the pool made another and now
  // holds both.
  EXPECT_EQ(Idle(Kind::QZPfUIEffectToastMessage), 2);
}

// A new start replaces the running show: one return, timed from the new start.
TEST_F(ToastTest, StartingTwiceReturnsOnce) {
  auto* toast = pool->PopupUIEffectToastMessage(nullptr);
  toast->StartEffect(0);
  Advance(1.0);
  toast->StartEffect(0);
  const double took = TimeUntil([&] { return !toast->object()->activeSelf(); });
  // If the first run were still alive, it would return the toast 1.6 s after the restart. One idle
  // toast below also rules out a second return.
  EXPECT_NEAR(took, 2.6, kFrame64);
  EXPECT_EQ(Idle(Kind::QZPfUIEffectToastMessage), 1);
}

// A positive delay hides the label and waits once; the show then runs as without one.
TEST_F(ToastTest, ADelayIsWaitedOnce) {
  auto* toast = pool->PopupUIEffectToastMessage(nullptr);
  toast->SetPositionInCanvas({540, 960, 0});
  toast->StartEffect(1.0f);
  EXPECT_EQ(toast->label()->alpha(), 0.0f);
  Advance(1.0 + kFrame64);
  EXPECT_EQ(toast->label()->alpha(), 1.0f);
  // The one frame past the delay has already carried the label above its first jump to 1056. That
  // frame also belongs to the show, hence the tolerance of two frames on the 2.6 s below.
  EXPECT_GT(toast->label()->transform()->localPosition().y, 960 + 96);
  const double took = TimeUntil([&] { return !toast->object()->activeSelf(); });
  EXPECT_NEAR(took, 2.6, 2 * kFrame64);
}

TEST_F(ToastTest, PausedTimeFreezesTheToast) {
  hub->ShowMessageNotEnough("paused");
  QZPfUIEffectToastMessage* toast = Shown();
  Advance(1.0);
  const tb::Vec3 at = toast->label()->transform()->localPosition();
  const float alpha = toast->label()->alpha();
  tb::Time::Pause("settings");
  // Far longer than the 2.6 s show, so a toast running on real time would be gone. Position and
  // alpha are compared exactly, since not even one frame may move them.
  Advance(10.0);
  EXPECT_EQ(toast->label()->transform()->localPosition(), at);
  EXPECT_EQ(toast->label()->alpha(), alpha);
  EXPECT_TRUE(toast->object()->activeSelf());
  tb::Time::Resume("settings");
  // One second was played before the pause, so 2.6 - 1.0 = 1.6 s remain.
  EXPECT_NEAR(TimeUntil([&] { return !toast->object()->activeSelf(); }), 1.6, kFrame64);
}

TEST_F(ToastTest, WorldToastPopsRisesAndReturns) {
  auto* toast = pool->PopupEffectToastMessage(nullptr);
  ASSERT_NE(toast, nullptr);
  toast->transform()->set_position({1, 2, 3});
  toast->set_Message("+10");
  toast->set_TextColor(tb::Color::green);
  toast->StartEffect(0);
  tb::Label3D* label = toast->label();
  EXPECT_EQ(label->text, "+10");
  EXPECT_EQ(label->color, tb::Color::green);
  Advance(0.125);  // the pop: 1.3 times at 0.125 s, back at 0.25 s
  EXPECT_NEAR(label->transform()->localScale().x, 1.3f, 1e-4f);
  Advance(0.125);
  EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 1e-4f);
  Advance(2.25);
  // By 2.5 s the toast has risen two units from the y of 2 it was given before the start.
  EXPECT_NEAR(label->transform()->position().y, 4.0f, 1e-4f);
  EXPECT_NEAR(label->color.a, 0.0f, 1e-4f);
  EXPECT_NEAR(TimeUntil([&] { return !toast->object()->activeSelf(); }), 0.1, kFrame64);
  auto* again = pool->PopupEffectToastMessage(nullptr);
  EXPECT_EQ(again->label()->text, "");
  EXPECT_EQ(again->label()->fontSize, 128.0f);
  EXPECT_EQ(again->label()->color, tb::Color::white);
  // The next hand-out also loses its old world position, so a caller has to place the toast again
  // each time.
  EXPECT_EQ(again->transform()->position(), tb::Vec3(0.0f));
}

}  // namespace
}  // namespace effectstest
