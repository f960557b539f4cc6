// The result screens' small widgets from their templates: the title
// banner's open, hold and close and its return to the pool (only when it
// came from it), the score widget's count-up with its sound and vibration
// (stopped also when the count-up is cut short), and the gift panel.
#include "managers/ObjectPoolManager.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIActionTextTitle.h"
#include "ui/QZPfUIScoreResult.h"
#include "ui/UICollectGiftResult.h"

namespace uitest {
namespace {

using Kind = ResourceLoader::PrefabKind;
using ResultWidgetsTest = UITest;

// Follows a pooled banner through its whole run, with checks placed just before and after each
// change, so the order is pinned as well: text closed, frame closed, callback, return to the pool.
TEST_F(ResultWidgetsTest, ABannerOpenAtOnceHoldsClosesCallsBackAndGoesBackToItsPool) {
  auto* banner = pool->PopupUIActionTextTitle(canvas->transform());
  ASSERT_NE(banner, nullptr);
  int closed = 0;
  // The first flag opens the banner without its stretch, the second picks green over red, and the
  // third makes it close after the hold.
  banner->StartEffect(true, false, true, tb::Callback<>([&] { ++closed; }));
  EXPECT_TRUE(banner->redFrame()->object()->activeSelf());
  EXPECT_FALSE(banner->greenFrame()->object()->activeSelf());
  EXPECT_EQ(banner->frame()->localScale(), tb::Vec3(1.0f)) << "open at once";
  Advance(0.74, 0.01);
  EXPECT_EQ(banner->title()->transform()->localScale(), tb::Vec3(1.0f)) << "holding";
  Advance(0.3, 0.01);
  EXPECT_LT(banner->title()->transform()->localScale().x, 0.01f) << "the text has closed";
  // 1.34 s since the start, just before the callback; the next 0.1 s take it past that moment.
  Advance(0.3, 0.01);
  EXPECT_EQ(closed, 0) << "0.1 s after the frame closes";
  Advance(0.1, 0.01);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Idle(Kind::QZPfUIActionTextTitle), 1);
}

TEST_F(ResultWidgetsTest, AScreensOwnBannerOpensAndStaysOrClosesInPlace) {
  // Made as a screen's own child and not by the pool, which decides where it ends up after
  // closing.
  auto* banner = Menu<QZPfUIActionTextTitle>("QZPfUIActionTextTitle");
  banner->StartEffect(false, true, false, {});
  EXPECT_TRUE(banner->greenFrame()->object()->activeSelf());
  // Without the open-at-once flag the frame starts from zero width and is fully open by 0.55 s.
  EXPECT_EQ(banner->frame()->localScale().x, 0.0f);
  Advance(0.55, 0.01);
  EXPECT_NEAR(banner->frame()->localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(banner->title()->transform()->localScale().x, 1.0f, 1e-4f);
  Advance(2.0, 0.01);
  EXPECT_NEAR(banner->title()->transform()->localScale().x, 1.0f, 1e-4f) << "no hide effect: it stays open";
  // The same banner is started again while still open, this time to close. Two seconds are well
  // past the 1.44 s in which the pooled one had finished.
  banner->StartEffect(true, false, true, {});
  Advance(2.0, 0.01);
  EXPECT_EQ(banner->transform()->parent(), canvas->transform()) << "not from the pool: it stays on its screen";
}

TEST_F(ResultWidgetsTest, TheScoreShowsItsWholePartAndTheMoneyCountsToExactlyItsTotal) {
  auto* score = Menu<QZPfUIScoreResult>("QZPfUIScoreResult");
  score->SetScoreResult(12.9f, 500.0f);
  // The fraction is cut and not rounded: 12.9 shows 12.
  EXPECT_EQ(score->scoreLabel()->text(), "12");
  EXPECT_EQ(score->moneyLabel()->text(), UmbGlobal::MoneyToString(0.0f));
  score->StartRoutine(score->CoroutineShowCoinAdding());
  Advance(0.19, 0.01);
  EXPECT_FALSE(hub->Audio()->loopWheelSpin()->isPlaying()) << "after a 0.2 s pause";
  // 0.46 s in all, 0.26 s past the pause, where the money is about half of 500.
  Advance(0.27, 0.01);
  EXPECT_TRUE(hub->Audio()->loopWheelSpin()->isPlaying());
  EXPECT_TRUE(hub->Haptic()->IsLightRunning());
  EXPECT_NEAR(score->CurrentMoney(), 250.0f, 25.0f);
  Advance(0.4, 0.01);
  // Compared exactly: the count has to finish on the total itself and not on the last value
  // reached between frames.
  EXPECT_EQ(score->CurrentMoney(), 500.0f);
  EXPECT_EQ(score->moneyLabel()->text(), UmbGlobal::MoneyToString(500.0f));
  EXPECT_FALSE(hub->Audio()->loopWheelSpin()->isPlaying());
  EXPECT_FALSE(hub->Haptic()->IsLightRunning());
}

TEST_F(ResultWidgetsTest, ACountUpCutShortByHidingStillStopsTheLoopAndTheVibration) {
  auto* score = Menu<QZPfUIScoreResult>("QZPfUIScoreResult");
  score->SetScoreResult(1.0f, 500.0f);
  score->StartRoutine(score->CoroutineShowCoinAdding());
  Advance(0.35, 0.01);
  // Fatal, because with a silent loop the checks after hiding would pass without proving anything.
  ASSERT_TRUE(hub->Audio()->loopWheelSpin()->isPlaying());
  // Hiding cuts the routine before its own end, so the stop cannot depend on its last steps. No
  // frame runs before the checks either.
  score->object()->SetActive(false);
  EXPECT_FALSE(hub->Audio()->loopWheelSpin()->isPlaying());
  EXPECT_FALSE(hub->Haptic()->IsLightRunning());
}

TEST_F(ResultWidgetsTest, TheGiftPanelWritesItsCoinsAndItsOKNeedsAController) {
  auto* gift = Menu<UICollectGiftResult>("UICollectGiftResult");
  gift->set_GiftCoin(250);
  gift->set_ShowTitle(true);
  EXPECT_EQ(gift->object()->Find("Count")->GetComponent<tb::Text>()->text(), "250");
  gift->_OnButtonOK();  // no controller: nothing
  // Hiding also takes the title back, so a later show without one does not inherit it.
  gift->object()->SetActive(false);
  EXPECT_FALSE(gift->ShowTitle());
  EXPECT_FALSE(gift->object()->Find("Title")->activeSelf());
}

}  // namespace
}  // namespace uitest
