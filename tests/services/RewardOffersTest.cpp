// The reward-offer strip on its timeline (offers at 5, 50, 95, 140 s of play,
// frozen outside Playing), its click broadcast, the coin pack following the
// income level, an incomplete entry keeping it off, and the ad-icon selector.
#include <gtest/gtest.h>

#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "foundation/UmbNumberBalancing.h"
#include "services/QZADIconSelector.h"
#include "services/QZPfUIRewardTrigger.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {

// Hears the offers' three-argument broadcasts.
class OfferListener : public tb::Component {
 public:
  using Main = QZRewardElement::QZRewardMainType;
  using Sub = QZRewardElement::QZRewardSubType;
  void OnEnable() override {
    // Enable and disable name the same channel and method, so the removal takes off exactly what
    // was added here.
    Messenger<Main, Sub, float>::AddListener(GameEvent::EVENT_REWARD_TRIGGER, this, &OfferListener::Heard);
  }
  void OnDisable() override {
    Messenger<Main, Sub, float>::RemoveListener(GameEvent::EVENT_REWARD_TRIGGER, this, &OfferListener::Heard);
  }
  // Appends each broadcast in order of arrival, so a test can check the number of payouts as well
  // as what they carry.
  void Heard(Main main, Sub sub, float value) { heard.push_back({main, sub, value}); }
  struct Offer {
    Main main;
    Sub sub;
    float value;
  };
  std::vector<Offer> heard;
};
REGISTER_COMPONENT(OfferListener);

namespace {

using Main = QZRewardElement::QZRewardMainType;

class RewardOffersTest : public ServicesTest {
 protected:
  // A strip of offers, each with a button of its own unless `withButton` says otherwise.
  QZPfUIRewardTrigger* MakeStrip(const std::vector<Main>& types, const std::vector<bool>& withButton = {}) {
    // The two arrays grow in step: entry i of the strip's items belongs to child i, and to
    // buttons[i] below.
    tb::Json items = tb::Json::array(), children = tb::Json::array();
    for (std::size_t i = 0; i < types.size(); ++i) {
      const std::string name = "Offer" + std::to_string(i);
      const bool button = withButton.empty() || withButton[i];
      children.push_back({{"name", name}, {"components", {{{"type", "QZAutoHideButtonBase"}}}}});
      // Without its button an entry gets a null ButtonItem, but the child and its button component
      // are still made. That keeps buttons[i] usable for every index, even for an incomplete
      // entry.
      items.push_back({{"RewardMainType", types[i]},
                       {"RewardSubType", QZRewardElement::QZRewardSubType::None},
                       {"ButtonItem", button ? tb::Json{{"ref", "Strip/" + name}} : tb::Json()}});
    }
    tb::SceneObject* strip = Spawn({{"name", "Strip"},
                                    {"components", {{{"type", "QZPfUIRewardTrigger"}, {"_rewardADItems", items}}}},
                                    {"children", children}});
    // Children were pushed in the order of `types`, so child index and offer index agree.
    for (std::size_t i = 0; i < types.size(); ++i)
      buttons.push_back(
          strip->transform()->GetChild(static_cast<int>(i))->object()->GetComponent<QZAutoHideButtonBase>());
    return strip->GetComponent<QZPfUIRewardTrigger>();
  }
  // Appended by each MakeStrip call and never cleared. The indexes match `types` as long as a test
  // builds one strip.
  std::vector<QZAutoHideButtonBase*> buttons;
};

TEST_F(RewardOffersTest, OffersSlideInEvery45SecondsOfPlayInTurn) {
  MakeHub();
  MakeStrip({Main::BoosterAutoClick, Main::CoinPack, Main::BoosterSpeedUp});
  std::vector<std::pair<double, int>> shown;  // time, button
  // Holds last frame's state, so only the change from hidden to shown is recorded. An offer that
  // stays up for many frames counts once.
  std::vector<bool> was(3, false);
  while (Now() < 150) {
    Step();
    for (int i = 0; i < 3; ++i) {
      if (buttons[i]->IsShown() && !was[i]) shown.emplace_back(Now(), i);
      was[i] = buttons[i]->IsShown();
    }
  }
  // Offers start 45 s apart: 5, 50, 95, 140. With three entries the fourth start wraps round to
  // button 0.
  const std::vector<std::pair<double, int>> expected = {{5, 0}, {50, 1}, {95, 2}, {140, 0}};
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Time is sampled after whole frames, so a start may be seen up to a frame away from its
    // nominal second.
    EXPECT_NEAR(shown[i].first, expected[i].first, kFrame) << i;
    EXPECT_EQ(shown[i].second, expected[i].second) << i;
  }
  EXPECT_EQ(buttons[0]->Description2(), "60 sec");
  EXPECT_EQ(buttons[2]->Description2(), "60 sec");
}

TEST_F(RewardOffersTest, APauseFreezesTheOfferWhereItStands) {
  MakeHub();
  MakeStrip({Main::BoosterAutoClick});
  // The offer came at 5 s, so at 15 s it has used 10 of its 15 s and a third remains.
  StepUntil(15);  // 10 s into its 15 s
  ASSERT_TRUE(buttons[0]->IsShown());
  EXPECT_NEAR(buttons[0]->RemainedShare(), 1.0f / 3.0f, 0.01f);
  GameState::gameState = GameState::State::Pause;
  // The pause covers 15 s to 60 s. The 5 s still owed are then played from 60 s, which puts the
  // end at 65 s. The checks at 64.9 s and one frame past 65 s bracket it.
  StepUntil(60);
  EXPECT_TRUE(buttons[0]->IsShown());
  GameState::gameState = GameState::State::Playing;
  StepUntil(64.9);
  EXPECT_TRUE(buttons[0]->IsShown());
  StepUntil(65 + kFrame);
  EXPECT_FALSE(buttons[0]->IsShown());
}

TEST_F(RewardOffersTest, AClickBroadcastsTheOffersReward) {
  MakeHub();
  auto* listener = tb::SceneObject::Create("Listener")->AddComponent<OfferListener>();
  MakeStrip({Main::BoosterAutoClick});
  // The first offer starts at 5 s, so at 6 s it is up and can be clicked.
  StepUntil(6);
  buttons[0]->Click();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].main, Main::BoosterAutoClick);
  EXPECT_EQ(listener->heard[0].sub, QZRewardElement::QZRewardSubType::None);
  EXPECT_EQ(listener->heard[0].value, 60.0f);
  // The click hides the offer at about 6 s, long before its 15 s would have run out.
  EXPECT_FALSE(buttons[0]->IsShown());
}

TEST_F(RewardOffersTest, TheCoinPackShowsAndPaysTheCurrentIncomeLevelsAmount) {
  MakeHub();
  Managers* hub = Managers::Instance();
  auto* listener = tb::SceneObject::Create("Listener")->AddComponent<OfferListener>();
  QZPfUIRewardTrigger* strip = MakeStrip({Main::CoinPack});
  // Set after the strip is spawned but before the first offer at 5 s, so the amount has to follow
  // a level that changed in between.
  hub->Archive()->Items().UpgradeLevelIncome = 7;
  StepUntil(6);
  // Taken from the same balancing function rather than written as a number, so retuning the
  // amounts does not break this test.
  const float amount = UmbNumberBalancing::GetRewardADCoinPackAmount(7);
  EXPECT_EQ(strip->InfoOf(buttons[0])->RewardValue, amount);
  // The label shows the amount as a whole number. Converting the float directly would add decimals
  // to the expected text.
  EXPECT_EQ(buttons[0]->Description2(), std::to_string(static_cast<long long>(amount)));
  buttons[0]->Click();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].value, amount);
}

TEST_F(RewardOffersTest, AnEntryWithoutItsButtonKeepsTheStripOff) {
  MakeHub();
  QZPfUIRewardTrigger* strip = MakeStrip({Main::BoosterAutoClick, Main::CoinPack}, {true, false});
  // Runs past 5, 50 and 95 s, the times at which a complete strip would have started an offer.
  StepUntil(100);
  EXPECT_EQ(strip->TriggerStatus(), QZPfUIRewardTrigger::QZTriggerStatus::None);
  EXPECT_FALSE(buttons[0]->IsShown());
  // The complete first entry still has its info although the strip stays at None, so the status,
  // and not a missing info, is what tells that the strip is off.
  EXPECT_NE(strip->InfoOf(buttons[0]), nullptr) << "the first offer was prepared";
}

TEST_F(RewardOffersTest, TheIconShowsTicketOrAdAsTheTicketsChange) {
  MakeHub();
  Managers* hub = Managers::Instance();
  // Set before the icon is spawned, so its first sprite is already chosen with one ticket in hand.
  hub->Archive()->Items().SetVideoTicket(1);
  tb::SceneObject* icon =
      Spawn({{"name", "Icon"}, {"components", {{{"type", "Image"}}, {{"type", "QZADIconSelector"}}}}});
  auto* image = icon->GetComponent<tb::Image>();
  EXPECT_EQ(image->sprite(), hub->Sprites()->IconVideoTicket);
  hub->Archive()->Items().SetVideoTicket(0);
  // The count is changed first and announced second, because a listener reading the archive on
  // this event must find the new number.
  Messenger<>::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
  EXPECT_EQ(image->sprite(), hub->Sprites()->IconAD);
  // Guards the two checks above: if both sprites were the same, they would pass without any
  // switch.
  EXPECT_NE(hub->Sprites()->IconAD, hub->Sprites()->IconVideoTicket);
}

}  // namespace
}  // namespace servicestest
