// The success and fail screens and the main menu from the game's templates,
// shown as the menu switcher shows them, under the frame loop: the success
// screen's timeline, its two ways on with the rewarded video's honest and
// broken callbacks, the icons flying and going back to their pool, and the
// fail screen's pause hold.
#include "effects/QZPfUIEffectCollectIcon.h"
#include "effects/QZPfUIEffectToastMessage.h"
#include "engine/core/Time.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIMenuMain.h"
#include "ui/QZPfUIMenuPlayResultFail.h"
#include "ui/QZPfUIMenuPlayResultSuccess.h"

namespace uitest {
namespace {

// The screen is made hidden and each test shows it by activating its object, which is what starts
// the timeline and grants the first gem.
class SuccessTest : public UITest {
 protected:
  SuccessTest() {
    success = Menu<QZPfUIMenuPlayResultSuccess>("QZPfUIMenuPlayResultSuccess", false);
    engine->Step(kFrame64);
    // Taken before the first show, so Won() includes the gem that showing the screen grants. A
    // reward of two therefore reads as 3.
    gems = Items().Gem();
  }
  // Gems won since the test began.
  int Won() { return Items().Gem() - gems; }
  // Shows the screen and runs its timeline until both buttons are up.
  void ShowAndWait() {
    success->object()->SetActive(true);
    // The video button comes at 2.2 s and the plain one about 2.5 s later, so 4.8 s is past both.
    Advance(4.8);
  }
  int IconsOut() const { return Shown<QZPfUIEffectCollectIcon>(); }

  QZPfUIMenuPlayResultSuccess* success = nullptr;
  int gems = 0;
};

TEST_F(SuccessTest, EachShowGrantsOneSavedGemThenRunsItsTimeline) {
  success->object()->SetActive(true);
  EXPECT_EQ(Won(), 1);
  QZPfUISimpleButton* withAD = success->continueWithADButton();
  QZPfUISimpleButton* next = success->continueButton();
  EXPECT_FALSE(withAD->IsVisible());
  // Stops one frame short of 2.2 s; the two frames that follow cross it. The pair pins the moment
  // to within a frame or so on either side.
  Advance(2.2 - kFrame64);
  EXPECT_FALSE(withAD->IsVisible());
  Advance(2 * kFrame64);
  EXPECT_TRUE(withAD->IsVisible());
  EXPECT_FALSE(next->IsVisible());
  Advance(2.5);
  EXPECT_TRUE(next->IsVisible());
  EXPECT_EQ(success->progressLevel()->slider()->value(), 1.0f);
  // Hiding and showing again must restart everything: a second gem is granted and the button is
  // hidden until its time comes round.
  success->object()->SetActive(false);
  success->object()->SetActive(true);
  EXPECT_EQ(Won(), 2);
  EXPECT_FALSE(withAD->IsVisible());
}

TEST_F(SuccessTest, TheTitleBannerOpensGreenAtTwoPointTwoSecondsAndStaysOpen) {
  QZPfUIActionTextTitle* title = success->title();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->TextTitle(), "COMPLETE!");
  success->object()->SetActive(true);
  // The banner is a child with its own active flag, so it stays hidden although the screen around
  // it is shown.
  EXPECT_FALSE(title->object()->activeSelf());
  Advance(2.2 - kFrame64);
  EXPECT_FALSE(title->object()->activeSelf());
  Advance(2 * kFrame64);
  ASSERT_TRUE(title->object()->activeSelf());
  EXPECT_TRUE(title->greenFrame()->object()->activeSelf());
  EXPECT_FALSE(title->redFrame()->object()->activeSelf());
  EXPECT_LT(title->frame()->localScale().x, 0.5f);  // the frame has begun to stretch open
  // The text waits at zero scale while the frame stretches, so the two open one after the other.
  EXPECT_EQ(title->title()->transform()->localScale().x, 0.0f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(title->frame()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(title->title()->transform()->localScale().x, 1.0f);
  Advance(2.0);  // past the hold: no closing
  EXPECT_TRUE(title->object()->activeSelf());
  EXPECT_FLOAT_EQ(title->frame()->localScale().x, 1.0f);
  success->object()->SetActive(false);
  success->object()->SetActive(true);
  EXPECT_FALSE(title->object()->activeSelf());  // hidden again until its time
}

TEST_F(SuccessTest, ContinueShowsAnInterstitialAndFliesOneGem) {
  ShowAndWait();
  TapAt(success->continueButton()->normalFace());
  EXPECT_EQ(ad->interstitials, 1);
  // The icon is out as soon as the tap has been handled, and 1.6 s are enough for it to land.
  EXPECT_EQ(IconsOut(), 1);
  Advance(1.6);
  EXPECT_EQ(IconsOut(), 0);
  // The counter on the screen has to end at the stored total, however the icons were timed.
  EXPECT_EQ(success->gemCounter()->Money(), static_cast<float>(Items().Gem()));
}

TEST_F(SuccessTest, ATicketPaysTwoGemsWithoutAVideo) {
  // Two tickets, so that spending one leaves one and a wrong reset to zero would show.
  Items().SetVideoTicket(2);
  ShowAndWait();
  TapAt(success->continueWithADButton()->normalFace());
  EXPECT_EQ(Items().VideoTicket(), 1);
  // One gem for the show and two for the ticket.
  EXPECT_EQ(Won(), 3);
  EXPECT_TRUE(ad->placements.empty());
  EXPECT_EQ(ad->interstitials, 0);
  // The icons leave one after another: one at once and three within a quarter of a second, one for
  // each gem won.
  EXPECT_EQ(IconsOut(), 1);
  Advance(0.25);
  EXPECT_EQ(IconsOut(), 3);
  Advance(1.6);
  EXPECT_EQ(success->gemCounter()->Money(), static_cast<float>(Items().Gem()));
}

// The payment hangs on an open request, not on the screen being visible: the first completion
// closes the request and later ones find none.
TEST_F(SuccessTest, AVideoPaysOnceOnlyForItsOwnRequestAndAlsoWhenLate) {
  ad->rewardLoaded = true;
  ShowAndWait();
  TapAt(success->continueWithADButton()->normalFace());
  ASSERT_EQ(ad->placements, std::vector<std::string>{"ThreeGemInResult"});
  // While the video is pending the other way on is locked, so the player cannot take both.
  EXPECT_FALSE(success->continueButton()->GetEnabled());
  success->object()->SetActive(false);  // the player has gone on meanwhile
  // The screen is hidden by now, yet the gems were earned and must still be paid: 1 + 2 = 3.
  ad->Complete(true, true);
  EXPECT_EQ(Won(), 3);
  ad->Complete(true, true);  // a second callback pays nothing
  EXPECT_EQ(Won(), 3);
  // A callback that this screen never asked for is ignored.
  success->_OnRewardVideoComplete(true, true, QZRewardElement::QZRewardMainType::ThreeGemInResult,
                                  QZRewardElement::QZRewardSubType::None, 0.0f);
  EXPECT_EQ(Won(), 3);
}

TEST_F(SuccessTest, NoVideoOrAnUnfinishedOneLeavesTheButtonsUsable) {
  ShowAndWait();
  // With neither a ticket nor a loaded video the player gets a notice, and the button stays
  // enabled for another try.
  TapAt(success->continueWithADButton()->normalFace());  // no ticket, nothing loaded
  EXPECT_EQ(Shown<QZPfUIEffectToastMessage>(), 1);
  EXPECT_TRUE(success->continueWithADButton()->GetEnabled());
  ad->rewardLoaded = true;
  // Set to 2 beforehand so that the reset to 1 can be seen.
  GameState::CollectedCoinADMultiplier = 2.0f;
  TapAt(success->continueWithADButton()->normalFace());
  // An unfinished video pays nothing, so the one gem is that of the show. The request must be
  // closed too, or the buttons would stay locked.
  ad->Complete(true, false);
  EXPECT_EQ(GameState::CollectedCoinADMultiplier, 1.0f);
  EXPECT_EQ(Won(), 1);
  EXPECT_TRUE(success->continueButton()->GetEnabled());
  EXPECT_FALSE(success->IsRewardPending());
}

TEST_F(SuccessTest, IconsInFlightGoBackToTheirPoolWhenTheScreenHides) {
  Items().SetVideoTicket(1);
  ShowAndWait();
  TapAt(success->continueWithADButton()->normalFace());
  Advance(0.25);
  ASSERT_EQ(IconsOut(), 3);
  // No frame runs between hiding and the count, so the icons have to go back within the
  // deactivation itself.
  success->object()->SetActive(false);
  EXPECT_EQ(IconsOut(), 0);
}

// The timeline zooms the bar to 1.5 times its resting scale. If a new show did not restore the
// pose first, the zoom would build up: 1.5, then 2.25.
TEST_F(SuccessTest, TheBarIsBackAtItsRestingPoseOnEveryShow) {
  ShowAndWait();
  tb::Transform* bar = success->progressLevel()->transform();
  const tb::Vec3 zoomed = bar->localScale();
  success->object()->SetActive(false);
  success->object()->SetActive(true);
  EXPECT_LT(bar->localScale().x, zoomed.x);
  EXPECT_FLOAT_EQ(bar->localScale().x * 1.5f, zoomed.x);
}

class FailTest : public UITest {
 protected:
  FailTest() {
    fail = Menu<QZPfUIMenuPlayResultFail>("QZPfUIMenuPlayResultFail", false);
    engine->Step(kFrame64);
  }
  QZPfUIMenuPlayResultFail* fail = nullptr;
};

TEST_F(FailTest, TheTextsShowTitleLevelAndCoins) {
  // The values are set while the screen is still hidden and have to reach the labels once it is
  // shown.
  fail->set_FailTitle("FAIL");
  fail->set_levelNumber(7);
  fail->set_CollectedCoin(1500.0f);
  fail->object()->SetActive(true);
  engine->Step(kFrame64);
  EXPECT_EQ(fail->FailTitle(), "FAIL");
  auto label = [&](const char* name) {
    return fail->object()->transform()->Find(name)->object()->GetComponent<tb::Text>()->text();
  };
  EXPECT_EQ(label("Level"), "Level 7");
  EXPECT_EQ(label("CollectedCoins"), "1.5K");
}

TEST_F(FailTest, LeavingKeepsTheMoneyAndAsksNoInterstitial) {
  Items().SetMoney(40.0f);
  GameState::CollectedOriginalCoins = 25.0f;
  fail->object()->SetActive(true);
  // Both ways out are called on one screen: the 25 coins of the failed level must not be added to
  // the 40.
  fail->_OnButtonRetry();
  fail->_OnButtonGotoMainMenu();
  EXPECT_EQ(Items().Money(), 40.0f);
  EXPECT_EQ(ad->interstitials, 0);
  // The field is static, so the value could otherwise carry over into a later test.
  GameState::CollectedOriginalCoins = 0.0f;
}

// Pauses are held by name, and time runs again when the last holder lets go. Hiding the screen
// releases its own hold, so the scale stays at 0 while the advert's remains.
TEST_F(FailTest, HidingTheScreenNeverResumesAnotherPauser) {
  tb::Time::Pause("advert");
  fail->object()->SetActive(true);
  fail->object()->SetActive(false);
  EXPECT_EQ(tb::Time::timeScale(), 0.0f);
  tb::Time::Resume("advert");
  EXPECT_EQ(tb::Time::timeScale(), 1.0f);
}

class MainMenuTest : public UITest {};

TEST_F(MainMenuTest, TheMenuShowsTheNextLevelAndTheMoney) {
  Items().SetMoney(1500.0f);
  auto* menu = Menu<QZPfUIMenuMain>("QZPfUIMenuMain");
  engine->Step(kFrame64);
  // The level index counts from zero, so the label is one higher.
  EXPECT_EQ(menu->levelLabel()->text(), std::to_string(hub->Level()->GetCurrentVirtualLevelIndex() + 1));
  EXPECT_EQ(menu->money()->label()->text(), "1.5K");
  // Without a controller its buttons do nothing.
  menu->_OnButtonPlay();
  menu->_OnButtonSetting();
  menu->_OnButtonSkipForSpecialLevel();
  menu->_OnRewardADComplete(false, false, QZRewardElement::QZRewardMainType::None,
                            QZRewardElement::QZRewardSubType::None, 0.0f);
  // The four handlers called without a controller leave a single toast between them.
  EXPECT_EQ(Shown<QZPfUIEffectToastMessage>(), 1);
}

}  // namespace
}  // namespace uitest
