// Payouts end to end: an offer's three-argument "EVENT_REWARD_TRIGGER"
// reaches the build task of a running level, which spends a ticket or asks
// the hub's ad facade for a video, and the headless variant's close pays (or
// not) through the task; the HUD's strip shows an offer while playing and its
// click pays the same way.
#include <gtest/gtest.h>

#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "level/ControllerGame.h"
#include "services/QZPfUIRewardTrigger.h"
#include "tests/services/ServicesTestSupport.h"
#include "ui/QZAutoHideButton.h"

namespace servicestest {
namespace {

using Main = QZRewardElement::QZRewardMainType;
using Sub = QZRewardElement::QZRewardSubType;

struct PayoutCase {
  const char* name;
  int tickets;
  bool rewarded;
  float moneyGained;
  int videos;
  int ticketsLeft;
};

class InPlayTest : public ServicesTest {
 protected:
  // From the splash scene to a running level.
  void StartPlaying() {
    GameState::gameState = GameState::State::None;
    ASSERT_TRUE(engine->LoadSceneNow("scene_splash"));
    for (int frame = 0; frame < 600 && GameState::gameState != GameState::State::Playing; ++frame) Step();
    ASSERT_EQ(GameState::gameState, GameState::State::Playing);
  }
};

class RewardPayoutTest : public InPlayTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(RewardPayoutTest, ACoinPackOfferPaysThroughTheBuildTask) {
  const PayoutCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  Managers* hub = Managers::Instance();
  auto* ad = dynamic_cast<ADManagerStandIn*>(hub->AD());
  ASSERT_NE(ad, nullptr);
  ad->rewarded = c.rewarded;
  ArchiveItems& items = hub->Archive()->Items();
  items.SetVideoTicket(c.tickets);
  const float money = items.Money();
  const int videos = ad->RewardVideosShown();
  Messenger<Main, Sub, float>::Broadcast(GameEvent::EVENT_REWARD_TRIGGER, Main::CoinPack, Sub::None, 25.0f);
  Step(3);
  // A money tick of the figure may land in these frames too.
  EXPECT_GE(items.Money() - money, c.moneyGained) << c.name;
  EXPECT_LT(items.Money() - money, c.moneyGained + 2.0f) << c.name;
  EXPECT_EQ(ad->RewardVideosShown() - videos, c.videos) << c.name;
  EXPECT_EQ(items.VideoTicket(), c.ticketsLeft) << c.name;
  if (c.videos) {
    EXPECT_EQ(ad->lastPlacement, "CoinPack") << c.name;
  }
  EXPECT_EQ(tb::Time::timeScale(), 1.0f) << c.name;
}

TEST_F(InPlayTest, TheHudOffersACoinPackWhilePlayingAndItsClickPaysThroughTheBuildTask) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  const std::vector<QZPfUIRewardTrigger*> strips = engine->FindObjectsOfType<QZPfUIRewardTrigger>();
  ASSERT_EQ(strips.size(), 1u);
  Managers* hub = Managers::Instance();
  auto* ad = dynamic_cast<ADManagerStandIn*>(hub->AD());
  ASSERT_NE(ad, nullptr);
  ad->rewarded = true;
  ArchiveItems& items = hub->Archive()->Items();
  items.SetVideoTicket(0);
  QZAutoHideButton* offer = nullptr;
  for (int frame = 0; frame < 10 * 64 && !offer; ++frame) {
    Step();
    for (QZAutoHideButton* b : engine->FindObjectsOfType<QZAutoHideButton>())
      if (b->IsShown()) offer = b;
  }
  ASSERT_NE(offer, nullptr);
  const QZPfUIRewardTrigger::QZRewardADItemInfo* info = strips[0]->InfoOf(offer);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->RewardMainType, Main::CoinPack);
  EXPECT_GT(info->RewardValue, 0.0f);
  Step(64);  // slid in
  const float money = items.Money();
  const int videos = ad->RewardVideosShown();
  offer->GetComponent<QZPfUISimpleButton>()->_OnButtonNormal();
  EXPECT_FALSE(offer->IsShown());
  Step(3);
  EXPECT_GE(items.Money() - money, info->RewardValue);
  EXPECT_LT(items.Money() - money, info->RewardValue + 2.0f);
  EXPECT_EQ(ad->RewardVideosShown() - videos, 1);
  EXPECT_EQ(ad->lastPlacement, "CoinPack");
}

void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Payouts, RewardPayoutTest,
                         ::testing::Values(PayoutCase{"a watched video pays", 0, true, 25.0f, 1, 0},
                                           PayoutCase{"a video closed early pays nothing", 0, false, 0.0f, 1, 0},
                                           PayoutCase{"a ticket pays without a video", 1, true, 25.0f, 0, 0}));

}  // namespace
}  // namespace servicestest
