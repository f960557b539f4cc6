// The roulette and bonus result screens from their templates: the level's
// coins banked once however often Claim and Next are tapped, the needle's
// video that multiplies them or, closed early, banks nothing and lets the
// needle swing on, and the missing video that asks for none.
#include "effects/QZPfUIEffectToastMessage.h"
#include "foundation/GameState.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIMenuPlayResultSuccessNoRoulette.h"
#include "ui/QZPfUIMenuPlayResultSuccessWinRoulette.h"
#include "ui/UIPlayResultBonus.h"

namespace uitest {
namespace {

class RouletteResultTest : public UITest {
 protected:
  RouletteResultTest() {
    // The coins live in static state and the purse starts empty, so the money read later is
    // exactly what the screen banked.
    GameState::CollectedOriginalCoins = 100.0f;
    Items().SetMoney(0.0f);
  }
  // The test of the video multiplies this figure by four itself, so it has to be the amount before
  // the video's multiplier.
  float Coins() const { return GameState::GetTotalCollectedCoins(false); }
  int Toasts() const { return static_cast<int>(engine->FindObjectsOfType<QZPfUIEffectToastMessage>().size()); }
};

TEST_F(RouletteResultTest, NoRouletteBanksTheLevelsCoinsOnceAfterAnInterstitial) {
  // With no coins, banking once, twice or never would all look the same.
  ASSERT_GT(Coins(), 0.0f);
  auto* screen = Menu<QZPfUIMenuPlayResultSuccessNoRoulette>("QZPfUIMenuPlayResultSuccessNoRoulette");
  EXPECT_EQ(ad->interstitials, 1) << "when shown";
  // Three taps with no frame between them, before any delayed banking could have run; the first
  // has to shut out the rest.
  screen->_OnButtonClaim();
  screen->_OnButtonClaim();
  screen->_OnButtonNext();
  Advance(2.0);
  EXPECT_FLOAT_EQ(Items().Money(), Coins()) << "banked once";
  screen->_OnButtonShowADAndCollect();
  EXPECT_TRUE(ad->placements.empty()) << "it never plays a video";
}

TEST_F(RouletteResultTest, AVideoCompletedAtFourBanksFourTimesTheCoins) {
  ad->rewardLoaded = true;
  auto* screen = Menu<QZPfUIMenuPlayResultSuccessWinRoulette>("QZPfUIMenuPlayResultSuccessWinRoulette");
  EXPECT_FALSE(screen->needle()->object()->activeSelf());
  // The needle stays hidden until the count-up is over, so the swing starts at a known time and
  // the next wait can aim at a zone.
  Advance(0.85, 0.01);  // the count-up, then 0.1 s
  EXPECT_EQ(ad->interstitials, 1) << "after the count-up";
  ASSERT_TRUE(screen->needle()->object()->activeSelf());
  Advance(0.66, 0.01);  // into the x4 zone
  // Fatal, since everything below expects a multiplier of 4.
  ASSERT_EQ(screen->needle()->GetCurrentMultiplier(), 4.0f);
  screen->_OnButtonShowADAndCollect(screen->spinButton());
  // Locked while the video is pending, so a second tap cannot send another request.
  EXPECT_FALSE(screen->spinButton()->GetButtonEnabled());
  EXPECT_EQ(ad->placements, std::vector<std::string>{"None"});
  // The multiplier is fixed at the tap and travels with the request as well as in the game state.
  EXPECT_EQ(ad->pendingValue, 4.0f);
  EXPECT_EQ(GameState::CollectedCoinADMultiplier, 4.0f);
  ad->Complete(true, true);
  ad->Complete(true, true);  // a broken SDK reporting twice
  Advance(2.0);
  // Paying twice would give eight times the coins.
  EXPECT_FLOAT_EQ(Items().Money(), 4.0f * Coins());
}

TEST_F(RouletteResultTest, AVideoClosedEarlyBanksNothingAndTheNeedleSwingsOn) {
  ad->rewardLoaded = true;
  auto* screen = Menu<QZPfUIMenuPlayResultSuccessWinRoulette>("QZPfUIMenuPlayResultSuccessWinRoulette");
  Advance(0.9, 0.01);
  screen->_OnButtonShowADAndCollect(screen->spinButton());
  // The tap freezes the needle at once, which is why a closed video has to set it going again.
  EXPECT_FALSE(screen->needle()->IsSpinning());
  ad->Complete(false, false);
  // Left at the needle's value, the multiplier could still raise what a later Next banks.
  EXPECT_EQ(GameState::CollectedCoinADMultiplier, 1.0f);
  EXPECT_TRUE(screen->needle()->IsSpinning());
  EXPECT_TRUE(screen->spinButton()->GetButtonEnabled());
  EXPECT_EQ(Toasts(), 1);
  // Lets time pass so that banking set off with a delay would show up too.
  Advance(1.0);
  EXPECT_FLOAT_EQ(Items().Money(), 0.0f);
}

TEST_F(RouletteResultTest, WithoutAVideoTheSpinShowsOneNoticeAndAsksForNone) {
  auto* screen = Menu<QZPfUIMenuPlayResultSuccessWinRoulette>("QZPfUIMenuPlayResultSuccessWinRoulette");
  Advance(0.9, 0.01);
  screen->_OnButtonShowADAndCollect(screen->spinButton());
  // The button checks for a loaded video first, so the needle swings on and the button stays
  // usable.
  EXPECT_TRUE(ad->placements.empty());
  EXPECT_EQ(Toasts(), 1);
  EXPECT_TRUE(screen->needle()->IsSpinning());
  EXPECT_TRUE(screen->spinButton()->GetButtonEnabled());
  Advance(3.0);
  EXPECT_TRUE(screen->nextButton()->object()->activeSelf()) << "Next shows 3 s after the needle";
  // Next banks the plain coins, and tapping it twice banks them once, as with Claim.
  screen->_OnButtonNext(screen->nextButton());
  screen->_OnButtonNext(screen->nextButton());
  Advance(2.0);
  EXPECT_FLOAT_EQ(Items().Money(), Coins());
}

TEST_F(RouletteResultTest, TheBonusResultWritesItsCountAndNeedsAControllerToGoOn) {
  auto* screen = Menu<UIPlayResultBonus>("UIPlayResultBonus");
  screen->set_CollectedCoinCount(42);
  EXPECT_EQ(screen->object()->Find("Count")->GetComponent<tb::Text>()->text(), "42");
  screen->_OnButtonNextLevel();
  screen->_OnButtonGotoMainMenu();
  // Without a controller neither button may hide the screen, as nothing would take its place.
  EXPECT_TRUE(screen->object()->activeSelf());
}

}  // namespace
}  // namespace uitest
