// The template score and upgrade widgets: the advert cover following the
// rewarded video's readiness, the battle track's steps and their limits, the
// high-score marker's glide and its two counters' snapping rules, and the
// upgrade panel's exit.
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIADLoadChecker.h"
#include "ui/QZPfUIBattleModeProgress.h"
#include "ui/QZPfUIEatingHeroUpgrade.h"
#include "ui/QZPfUIHighScore.h"

namespace uitest {
namespace {

using ScoreWidgetsTest = UITest;

TEST_F(ScoreWidgetsTest, TheCoverShowsInEveryFrameWithoutAReadyVideo) {
  auto* checker = Menu<QZPfUIADLoadChecker>("QZPfUIADLoadChecker");
  tb::SceneObject* cover = checker->object()->Find("Cover");
  // Going false, true, false covers both directions: the cover must also come back once a ready
  // video is gone. A frame runs after each change because the widget follows the advert state per
  // frame.
  for (bool loaded : {false, true, false}) {
    ad->rewardLoaded = loaded;
    engine->StepFrames(1, kFrame64);
    EXPECT_EQ(cover->activeSelf(), !loaded);
  }
}

TEST_F(ScoreWidgetsTest, AStepSlidesTheTrackToTheNextCircleAndPulsesIt) {
  auto* track = Menu<QZPfUIBattleModeProgress>("QZPfUIBattleModeProgress");
  EXPECT_TRUE(track->circle(0)->object()->activeSelf());
  EXPECT_FALSE(track->circle(1)->object()->activeSelf());
  // Step i slides from circle i to circle i + 1. With circles 0 to 3 the last step is 2, so 3 has
  // no circle to reach and -1 none to leave; both are ignored without starting a run.
  for (int ignored : {-1, 3}) {
    track->StartProgressEffect(ignored);
    EXPECT_FALSE(track->IsRunning()) << ignored;
  }
  track->StartProgressEffect(2);
  EXPECT_TRUE(track->circle(2)->object()->activeSelf());
  EXPECT_FALSE(track->circle(3)->object()->activeSelf());
  Advance(1.0, 0.01);
  // Step 2 covers 0.66 to 0.99, a stretch of 0.33. After one of its two seconds half of that,
  // 0.165, is done, so the slider stands near 0.825.
  EXPECT_NEAR(track->slider()->value(), 0.66f + 0.165f, 0.01f);
  // The total is now 2.02 s, slightly more than the slide needs, so rounding in the summed frame
  // times cannot leave it running.
  Advance(1.02, 0.01);
  EXPECT_FALSE(track->IsRunning());
  EXPECT_NEAR(track->slider()->value(), 0.99f, 1e-5f);
  EXPECT_TRUE(track->circle(3)->object()->activeSelf());
  Advance(0.25, 0.01);
  EXPECT_GT(track->circle(3)->transform()->localScale().x, 1.1f) << "pulsing";
  Advance(0.3, 0.01);
  EXPECT_NEAR(track->circle(3)->transform()->localScale().x, 1.0f, 1e-4f) << "up and back";
}

TEST_F(ScoreWidgetsTest, TheCurrentScoreSnapsWithinTenAndTheHighScoreWithinAHundredth) {
  auto* marker = Menu<QZPfUIHighScore>("QZPfUIHighScore");
  engine->StepFrames(1, kFrame64);
  marker->SetCurrentScore(1000.0f, false);
  // Counted in 0.01 s frames, so the result can lie up to a frame past the exact moment.
  const double current = TimeUntil([&] { return !marker->IsCounting(); }, 0.01);
  EXPECT_EQ(marker->currentScoreLabel()->text(), UmbGlobal::WeightToString(1000.0f));
  marker->SetHighScore(1000.0f, false);
  const double high = TimeUntil([&] { return !marker->IsCounting(); }, 0.01);
  EXPECT_EQ(marker->highScoreLabel()->text(), UmbGlobal::WeightToString(1000.0f));
  // 1 - e^(-20 t) of the way: within 10 of 1000 after about 0.23 s, within 0.01 after about 0.58 s.
  EXPECT_NEAR(current, 0.24, 0.02);
  // The gap left is 1000 e^(-20 t): it falls to 10 at ln(100) / 20 = 0.230 s and to 0.01 at
  // ln(100000) / 20 = 0.576 s.
  EXPECT_NEAR(high, 0.58, 0.02);
  // With true the label is right at once: no frame runs between the call and the check.
  marker->SetHighScore(5.0f, true);
  EXPECT_EQ(marker->highScoreLabel()->text(), UmbGlobal::WeightToString(5.0f));
}

TEST_F(ScoreWidgetsTest, TheMarkerGlidesToItsHeightAtTheCanvasMiddle) {
  auto* marker = Menu<QZPfUIHighScore>("QZPfUIHighScore");
  engine->StepFrames(1, kFrame64);
  marker->SetPositionInCanvas(tb::Vec3(540, 100, 0));
  marker->SetPositionInWorld(tb::Vec3(0), false);
  EXPECT_TRUE(marker->IsMoving());
  // Only a lower bound is set: the glide must take at least half a second, not jump.
  EXPECT_GE(TimeUntil([&] { return !marker->IsMoving(); }, 0.01), 0.5);
  EXPECT_FLOAT_EQ(marker->marker()->localPosition().x, 540.0f);
  marker->ShowHighScore(false);
  EXPECT_FALSE(marker->marker()->object()->Find("High")->activeSelf());
  marker->ShowUIScore(false);
  EXPECT_FALSE(marker->IsVisible());
}

TEST_F(ScoreWidgetsTest, TheUpgradePanelOnlyShowsHidesAndExits) {
  auto* panel = Menu<QZPfUIEatingHeroUpgrade>("QZPfUIEatingHeroUpgrade");
  int exits = 0;
  panel->OnExit = tb::Callback<>([&] { ++exits; });
  panel->ShowUI(false);
  EXPECT_FALSE(panel->IsShown());
  panel->ShowUI(true);
  // Calls the button's handler directly, so the check does not depend on layout or input.
  panel->_OnButtonExit();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace uitest
