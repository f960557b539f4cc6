// The timed reward-ad windows and their trigger: one close per showing, the
// sell-weight value by skips, the schedule over 300 s of play on its own
// channel, a window re-enabled while shown that still times out, and a
// four-argument broadcast under the three-argument name changing nothing.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "services/QZPfUIRewardADReachGoal.h"
#include "services/QZPfUIRewardADSellWeight.h"
#include "services/QZRewardTrigger.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {

using WindowType = QZRewardElement::QZRewardWindowType;
using Main = QZRewardElement::QZRewardMainType;
using Sub = QZRewardElement::QZRewardSubType;

// Hears the windows' channel and the offers' name.
class WindowListener : public tb::Component {
 public:
  void OnEnable() override {
    // Two channels with different argument lists are heard side by side, so a test can tell on
    // which of them a broadcast arrived.
    Messenger<WindowType, Main, Sub, float>::AddListener(QZRewardTrigger::EVENT_REWARD_WINDOW_TRIGGER, this,
                                                         &WindowListener::Window);
    Messenger<Main, Sub, float>::AddListener(GameEvent::EVENT_REWARD_TRIGGER, this, &WindowListener::Offer);
  }
  void OnDisable() override {
    Messenger<WindowType, Main, Sub, float>::RemoveListener(QZRewardTrigger::EVENT_REWARD_WINDOW_TRIGGER, this,
                                                            &WindowListener::Window);
    Messenger<Main, Sub, float>::RemoveListener(GameEvent::EVENT_REWARD_TRIGGER, this, &WindowListener::Offer);
  }
  // Stamps each window with the engine time, which keeps running while the game state is Pause.
  // Tests that count seconds of play must subtract the pause themselves.
  void Window(WindowType type, Main, Sub, float value) { windows.push_back({tb::Time::timeAsDouble(), type, value}); }
  void Offer(Main, Sub, float) { ++offers; }
  struct Heard {
    double time;
    WindowType type;
    float value;
  };
  std::vector<Heard> windows;
  int offers = 0;
};
REGISTER_COMPONENT(WindowListener);

namespace {

class RewardWindowsTest : public ServicesTest {
 protected:
  // Builds a hidden-or-shown window with its pivot child and hooks both of its callbacks to this
  // fixture. The callbacks are bound to the window's own object.
  QZPfUIRewardADReachGoal* MakeReachGoal() {
    tb::SceneObject* o = Spawn({{"name", "Window"},
                                {"components",
                                 {{{"type", "QZPfUIRewardADReachGoal"},
                                   {"_pivot", {{"ref", "Window/Pivot"}}},
                                   {"RewardMainType", Main::BoosterAutoClick},
                                   {"RewardSubType", Sub::None}}}},
                                {"children", {{{"name", "Pivot"}}}}});
    auto* window = o->GetComponent<QZPfUIRewardADReachGoal>();
    window->OnUIClosing = tb::Callback<bool>(o, [this](bool clicked) { closes.push_back(clicked); });
    window->OnButtonOK = tb::Callback<Main, Sub, float>(o, [this](Main, Sub, float) { ++accepts; });
    return window;
  }
  // One entry per close, true when accepted and false when timed out. Comparing the whole vector
  // therefore checks the flag and the number of closes together.
  std::vector<bool> closes;
  int accepts = 0;
};

TEST_F(RewardWindowsTest, AnAcceptedWindowClosesOnceAndNeverTimesOut) {
  QZPfUIRewardADReachGoal* window = MakeReachGoal();
  window->ShowADWindow(true);
  StepUntil(5);
  window->_OnButtonOK();
  // Goes well past the 30 s timeout, so a countdown still running after the accept would add a
  // second entry to `closes`.
  StepUntil(40);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(accepts, 1);
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(RewardWindowsTest, AWindowLeftAloneTimesOutOnce) {
  QZPfUIRewardADReachGoal* window = MakeReachGoal();
  window->ShowADWindow(true);
  // 29.9 s and 31 s lie on either side of the 30 s a window stays up.
  StepUntil(29.9);
  EXPECT_TRUE(window->IsVisible());
  StepUntil(31);
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(RewardWindowsTest, AWindowReenabledWhileShownStillTimesOut) {
  QZPfUIRewardADReachGoal* window = MakeReachGoal();
  window->ShowADWindow(true);
  StepUntil(10);
  window->object()->SetActive(false);
  Step(10);
  window->object()->SetActive(true);
  EXPECT_TRUE(window->IsVisible());
  // The time spent before the window was disabled still counts. A full 30 s started again at the
  // re-enable, shortly after 10 s, would leave it visible here.
  StepUntil(31);
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(RewardWindowsTest, SellWeightOffersAreWorthMoreTheMoreWereSkipped) {
  // The pairs sit on the edges of the steps: up to 2 skips give 3, 3 to 5 give 5, and 6 or more
  // give 10.
  const std::pair<int, float> cases[] = {{0, 3}, {2, 3}, {3, 5}, {5, 5}, {6, 10}, {20, 10}};
  for (const auto& [skipped, value] : cases) {
    QZRewardTrigger::_rewardSellSkipCount = skipped;
    EXPECT_EQ(QZRewardTrigger::_GetSellWeightRewardValue(), value) << skipped;
  }
  auto* trigger = tb::SceneObject::Create("Trigger")->AddComponent<QZRewardTrigger>();
  // The skip count is static and the loop above left it at 20, so it has to be put back to 0
  // before counting closes.
  QZRewardTrigger::_rewardSellSkipCount = 0;
  // Each close with false counts as a skip: three of them take the count from 0 to 3, and the
  // value from 3 to 5.
  for (int i = 0; i < 3; ++i) trigger->NotifyADSellWeightClosing(false);
  EXPECT_EQ(QZRewardTrigger::_GetSellWeightRewardValue(), 5);
  // An accepted offer brings the value back to its lowest step.
  trigger->NotifyADSellWeightClosing(true);
  EXPECT_EQ(QZRewardTrigger::_GetSellWeightRewardValue(), 3);
  // A period of 12 is below the minimum and reads back as 30.
  trigger->set_PopupBigPeriod(12);
  EXPECT_EQ(trigger->PopupBigPeriod(), 30);
}

TEST_F(RewardWindowsTest, TheScheduleOverFiveMinutesOfPlayGoesOnItsOwnChannel) {
  auto* listener = tb::SceneObject::Create("Listener")->AddComponent<WindowListener>();
  tb::SceneObject::Create("Trigger")->AddComponent<QZRewardTrigger>();
  StepUntil(20);
  GameState::gameState = GameState::State::Pause;
  StepUntil(40);  // no clock moves outside Playing
  GameState::gameState = GameState::State::Playing;
  // 331 s on the engine clock less the 20 s pause gives 311 s of play, just enough for the window
  // due at 310 s.
  StepUntil(331);  // 311 s of play
  std::vector<std::pair<double, WindowType>> heard;
  // Turns engine time into play time. A window heard at 75 s becomes 55 s, while the one at 10 s
  // came before the pause and stays as it is.
  for (const auto& w : listener->windows) heard.emplace_back(w.time - (w.time > 40 ? 20 : 0), w.type);
  // Big windows come every 60 s from 10 s on. The others run on a clock of their own, at 55, 110,
  // 170, 225 and 280 s, and the third of them is the small window.
  const std::vector<std::pair<double, WindowType>> expected = {
      {10, WindowType::PopupBigWindow},    {55, WindowType::SellWeightWindow},  {70, WindowType::PopupBigWindow},
      {110, WindowType::SellWeightWindow}, {130, WindowType::PopupBigWindow},   {170, WindowType::PopupSmallWindow},
      {190, WindowType::PopupBigWindow},   {225, WindowType::SellWeightWindow}, {250, WindowType::PopupBigWindow},
      {280, WindowType::SellWeightWindow}, {310, WindowType::PopupBigWindow}};
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // The pause is subtracted as exactly 20 s although its ends fall on whole frames, hence two
    // frames of tolerance.
    EXPECT_NEAR(heard[i].first, expected[i].first, 2 * kFrame) << i;
    EXPECT_EQ(heard[i].second, expected[i].second) << i;
  }
  // No window of the whole schedule reached listeners of the three-argument offers.
  EXPECT_EQ(listener->offers, 0);
}

TEST_F(RewardWindowsTest, AFourArgumentBroadcastUnderTheOffersNameIsALoggedNoOp) {
  auto* listener = tb::SceneObject::Create("Listener")->AddComponent<WindowListener>();
  // Must exist before the broadcast, or the error it logs would be missed.
  tb::LogCapture log;
  Messenger<WindowType, Main, Sub, float>::Broadcast(GameEvent::EVENT_REWARD_TRIGGER, WindowType::SellWeightWindow,
                                                     Main::CoinPack, Sub::None, 3.0f);
  EXPECT_EQ(listener->offers, 0);
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "EVENT_REWARD_TRIGGER"));
  Step();
  // The right signature still reaches it.
  Messenger<Main, Sub, float>::Broadcast(GameEvent::EVENT_REWARD_TRIGGER, Main::CoinPack, Sub::None, 3.0f);
  // Exactly one, so the mismatched broadcast was neither delivered late nor did it disturb the
  // existing registration.
  EXPECT_EQ(listener->offers, 1);
}

}  // namespace
}  // namespace servicestest
