// The claim window under the frame loop: its texts, the slider's easing and
// clamps, its buttons tapped on screen, and its actions dropped on return.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "foundation/UmbGlobal.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUIShowOfflineEarning.h"

namespace popuptest {
namespace {

// Tests the pooled claim window by taking it from the pool, stepping frames and reading its
// labels, slider fill and pivot scale. The static helpers find parts by their path under
// "Dim/Pivot" in the template. Tapping a button sends the window back to the pool, and the next
// Open hands out the same instance, which lets a test check that no state is left over. The last
// test leaves the pool aside and builds a window without any parts.
class ClaimWindowTest : public PopupTest {
 protected:
  // Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void; the
  // pointer is returned either way.
  QZPfUIShowOfflineEarning* Open() {
    QZPfUIShowOfflineEarning* w = Pool().PopupUIShowOfflineEarning(nullptr);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The path is relative to "Dim/Pivot" and must exist in the template, since the result of Find
  // is used directly.
  static tb::RichText* Label(QZPfUIShowOfflineEarning* w, const std::string& path) {
    return w->object()->transform()->Find("Dim/Pivot/" + path)->object()->GetComponent<tb::RichText>();
  }
  static float Fill(QZPfUIShowOfflineEarning* w) {
    return w->object()->transform()->Find("Dim/Pivot/Slider/Fill")->object()->GetComponent<tb::Image>()->fillAmount();
  }
  static tb::Button* ButtonOf(QZPfUIShowOfflineEarning* w, const std::string& name) {
    return w->object()->transform()->Find("Dim/Pivot/" + name)->object()->GetComponent<tb::Button>();
  }
};

TEST_F(ClaimWindowTest, TheTemplateIsWiredAndShowsItsTexts) {
  QZPfUIShowOfflineEarning* w = Open();
  ASSERT_TRUE(w->IsWired());
  w->set_Money(1500.0f);
  w->ShowUI(true, true);
  Step();
  EXPECT_EQ(Label(w, "TextMaxTime")->text(), "Max 10 min");
  EXPECT_EQ(Label(w, "TextMoney")->text(), UmbGlobal::MoneyToString(1500.0f));
  EXPECT_FLOAT_EQ(Fill(w), 0.0f);
  // The second argument is the maximum in seconds, and the label follows at once, without a frame:
  // 90 s reads as 1.5 min.
  w->SetProgressTargetTime(10.0f, 90.0f);
  EXPECT_EQ(Label(w, "TextMaxTime")->text(), "Max 1.5 min");
}

TEST_F(ClaimWindowTest, TheSliderEasesToItsTargetAndSnaps) {
  QZPfUIShowOfflineEarning* w = Open();
  w->SetProgressTargetTime(300.0f, 600.0f);
  Step(64);  // 1 s: 300 (1 - e^-2)
  EXPECT_NEAR(w->ShownTime(), 300.0f * (1.0f - std::exp(-2.0f)), 0.5f);
  EXPECT_TRUE(w->IsSliderMoving());
  StepSeconds(4.0);
  // Once the slider stops, the fill snaps to 300 / 600 = 0.5, but the shown time stays just under
  // 300. The label drops the fraction, hence 00:04:59 and not 00:05:00.
  EXPECT_FALSE(w->IsSliderMoving());
  EXPECT_FLOAT_EQ(Fill(w), 0.5f);
  EXPECT_LT(w->ShownTime(), 300.0f);
  EXPECT_EQ(Label(w, "Slider/Indicator/Text")->text(), "00:04:59");
  // The indicator stands where the shown time puts it along the slider.
  const float from = w->object()->transform()->Find("Dim/Pivot/Slider/From")->position().x;
  const float to = w->object()->transform()->Find("Dim/Pivot/Slider/To")->position().x;
  const float at = w->object()->transform()->Find("Dim/Pivot/Slider/Indicator")->position().x;
  // The indicator is placed by the shown time, not by the snapped fill, so the expected x
  // interpolates between From and To with ShownTime.
  EXPECT_NEAR(at, from + (w->ShownTime() / 600.0f) * (to - from), 0.01f);
}

struct Clamp {
  float target, max, fill;
};
class ClaimWindowClampTest : public ClaimWindowTest, public ::testing::WithParamInterface<Clamp> {};

// One second of easing is enough for the first case: 900 * (1 - e^-2) is about 778, already above
// the maximum of 600. A maximum of zero or below counts as full.
TEST_P(ClaimWindowClampTest, TheFillIsClampedToTheMaximum) {
  QZPfUIShowOfflineEarning* w = Open();
  w->SetProgressTargetTime(GetParam().target, GetParam().max);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Fill(w), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClaimWindowClampTest,
                         ::testing::Values(Clamp{900.0f, 600.0f, 1.0f}, Clamp{5.0f, 0.0f, 1.0f},
                                           Clamp{5.0f, -3.0f, 1.0f}));

TEST_F(ClaimWindowTest, ClaimRaisesTheActionThenReturnsAndTheNextOpenerStartsClean) {
  QZPfUIShowOfflineEarning* w = Open();
  int claims = 0, exits = 0;
  w->OnButtonClaim = [&] { ++claims; };
  w->OnButtonExit = [&] { ++exits; };
  w->SetProgressTargetTime(300.0f, 600.0f);
  w->ShowUI(true, true);
  // Lets the one-second scale-in finish, so that the button has its full size when it is tapped.
  StepSeconds(1.0);
  Tap(ButtonOf(w, "ButtonClaim"));
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(w->object()->activeSelf());
  EXPECT_EQ(Pool().IdleCount(ResourceLoader::PrefabKind::QZPfUIShowOfflineEarning), 1);

  QZPfUIShowOfflineEarning* again = Open();
  // The same instance must come back, otherwise the checks below would look at a fresh window and
  // prove nothing about the reset.
  ASSERT_EQ(again, w);
  EXPECT_FLOAT_EQ(Fill(again), 0.0f);
  EXPECT_FLOAT_EQ(again->MaxTime(), 600.0f);
  EXPECT_EQ(Label(again, "Slider/Indicator/Text")->text(), "00:00:00");
  again->ShowUI(true, false);
  Step();
  Tap(ButtonOf(again, "ButtonExit"));  // no action set: it only closes
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(again->object()->activeSelf());
}

TEST_F(ClaimWindowTest, ShowWithEffectScalesInFromZeroOverOneSecond) {
  QZPfUIShowOfflineEarning* w = Open();
  tb::Transform* pivot = w->object()->transform()->Find("Dim/Pivot");
  w->ShowUI(true, true);
  // Read before any frame runs: ShowUI itself sets the scale to zero, so the window is never drawn
  // at full size first.
  EXPECT_FLOAT_EQ(pivot->localScale().x, 0.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(pivot->localScale().x, 1.0f, 1e-4f);
  // Without the effect, hiding takes hold at once, and it is the pivot that is switched off.
  w->ShowUI(false, false);
  EXPECT_FALSE(pivot->object()->activeSelf());
}

TEST_F(ClaimWindowTest, AWindowWithoutItsPartsStaysUnwired) {
  tb::SceneObject* o = tb::SceneObject::Create("Bare");
  auto* w = o->AddComponent<QZPfUIShowOfflineEarning>();
  EXPECT_FALSE(w->IsWired());
  // Every call must tolerate the missing parts, also over several frames; the money is still
  // stored although no label can show it.
  w->ShowUI(true, true);
  w->SetProgressTargetTime(100.0f, 600.0f);
  w->set_Money(3.0f);
  Step(10);
  EXPECT_FLOAT_EQ(w->Money(), 3.0f);
}

}  // namespace
}  // namespace popuptest
