// Payouts end to end: an offer's three-argument "EVENT_REWARD_TRIGGER"
// reaches the build task of a running level, which spends a ticket or asks
// the hub's ad facade for a video, and the headless variant's close pays (or
// not) through the task.
#include <gtest/gtest.h>

#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "level/ControllerGame.h"
#include "tests/services/ServicesTestSupport.h"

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

class RewardPayoutTest : public ServicesTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(RewardPayoutTest, ACoinPackOfferPaysThroughTheBuildTask) {
  const PayoutCase& c = GetParam();
  GameState::gameState = GameState::State::None;
  ASSERT_TRUE(engine->LoadSceneNow("scene_splash"));
  for (int frame = 0; frame < 600 && GameState::gameState != GameState::State::Playing; ++frame) Step();
  ASSERT_EQ(GameState::gameState, GameState::State::Playing);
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

void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Payouts, RewardPayoutTest,
                         ::testing::Values(PayoutCase{"a watched video pays", 0, true, 25.0f, 1, 0},
                                           PayoutCase{"a video closed early pays nothing", 0, false, 0.0f, 1, 0},
                                           PayoutCase{"a ticket pays without a video", 1, true, 25.0f, 0, 0}));

}  // namespace
}  // namespace servicestest
