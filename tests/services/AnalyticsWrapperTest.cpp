// The analytics wrapper: level events to the progression analytics and the
// kit root, number texts, one wrapper per run, and nothing dereferenced when
// the wrapper or the kit is missing.
#include <gtest/gtest.h>

#include "level/KXManagerBase.h"
#include "services/AnalyticsGameAnalytics.h"
#include "services/AnalyticsWrapper.h"
#include "services/QZPfFB.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {

// Writes starts and finishes into one list, so a test can check their order relative to each other
// as well as their content.
class RecordingKitRoot : public KXManagerBase {
 public:
  void OnGameStarted(int level) override { calls.push_back("start " + std::to_string(level)); }
  void OnGameFinished(bool win) override { calls.push_back(win ? "win" : "lose"); }
  std::vector<std::string> calls;
};
REGISTER_COMPONENT(RecordingKitRoot);

namespace {

using Status = AnalyticsGameAnalytics::ProgressionStatus;

// The progression analytics is a single instance that outlives a test, so its events are cleared
// before each one; the exact counts below rely on that.
class AnalyticsWrapperTest : public ServicesTest {
 protected:
  AnalyticsWrapperTest() { AnalyticsGameAnalytics::Instance().ClearEvents(); }
  AnalyticsWrapper* MakeWrapper(const std::string& name = "Analytics") {
    return tb::SceneObject::Create(name)->AddComponent<AnalyticsWrapper>();
  }
  // Returns the live container, so a later call sees events sent in the meantime, and references
  // into it should not be kept across a clear.
  static const std::deque<AnalyticsGameAnalytics::ProgressionEvent>& Events() {
    return AnalyticsGameAnalytics::Instance().events();
  }
};

// The numbers arrive as texts. A start carries the level and its second argument, while a failure
// with (8, 2, 5, 0) carries just "8" and "0". The kit root learns the level at the start, and at
// the end it is told only whether the level was won.
TEST_F(AnalyticsWrapperTest, LevelEventsReachTheProgressionAnalyticsAndTheKit) {
  auto* kit = tb::SceneObject::Create("Kit")->AddComponent<RecordingKitRoot>();
  MakeWrapper();
  // Fetched through the base class, the way callers reach it, and without a frame step: the
  // wrapper must be registered as soon as its component is added.
  AnalyticsWrapperBase* wrapper = AnalyticsWrapperBase::Instance();
  ASSERT_NE(wrapper, nullptr);
  wrapper->AddLogEventLevelStart(7, 3);
  wrapper->AddLogEventLevelComplete(7, 0);
  wrapper->AddLogEventLevelFail(8, 2, 5, 0);
  // Fatal, because the loop below indexes three events.
  ASSERT_EQ(Events().size(), 3u);
  const std::vector<std::pair<Status, std::vector<std::string>>> expected = {
      {Status::Start, {"7", "3"}}, {Status::Complete, {"7", "0"}}, {Status::Fail, {"8", "0"}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Events()[i].status, expected[i].first) << i;
    EXPECT_EQ(Events()[i].texts, expected[i].second) << i;
  }
  EXPECT_EQ(kit->calls, (std::vector<std::string>{"start 7", "win", "lose"}));
}

// 0.1f is not exactly 0.1, and widened to double it would print as 0.10000000149 and so on; the
// expected text is the shortest one that reads back as the same float. 16777216 is 2 to the power
// 24 and must appear without an exponent.
TEST_F(AnalyticsWrapperTest, NumbersAreWrittenInTheirShortestRoundTripForm) {
  const std::pair<float, const char*> cases[] = {{3, "3"},      {0, "0"},          {0.5f, "0.5"},
                                                 {0.1f, "0.1"}, {-2.25f, "-2.25"}, {16777216, "16777216"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(AnalyticsWrapper::NumberText(value), text) << text;
}

TEST_F(AnalyticsWrapperTest, ASecondWrapperDestroysItselfAndEventsStillReachTheFirst) {
  AnalyticsWrapper* first = MakeWrapper("First");
  Step();
  // A handle turns false once its object is gone, so it can still be asked after the step, when a
  // raw pointer would dangle.
  tb::Handle<tb::SceneObject> second(MakeWrapper("Second")->object());
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AnalyticsWrapperBase::Instance(), first);
  AnalyticsWrapperBase::Instance()->AddLogEventLevelStart(1, 1);
  // One event and not two: the duplicate neither replaced the first wrapper nor sent the event a
  // second time.
  EXPECT_EQ(Events().size(), 1u);
}

// The same rule as for the wrapper: the later object disappears within a frame and Instance still
// returns the first.
TEST_F(AnalyticsWrapperTest, TheAppEventsObjectIsOnePerRun) {
  auto* first = tb::SceneObject::Create("FB")->AddComponent<QZPfFB>();
  Step();
  tb::Handle<tb::SceneObject> second(tb::SceneObject::Create("FB2")->AddComponent<QZPfFB>()->object());
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(QZPfFB::Instance(), first);
}

// Runs in two stages. First no wrapper exists and both lookups give null, then a wrapper exists
// without a kit root and must still reach the analytics.
TEST_F(AnalyticsWrapperTest, WithoutAWrapperOrAKitNothingBreaks) {
  EXPECT_EQ(AnalyticsWrapperBase::Instance(), nullptr);
  EXPECT_EQ(AnalyticsWrapper::Find(), nullptr);
  MakeWrapper()->AddLogEventLevelStart(2, 1);
  EXPECT_EQ(Events().size(), 1u) << "sent to the analytics without a kit";
  // The facade reports its ads through a wrapper that may be missing.
  ADManagerStandIn* ad = MakeHub();
  RewardAnswer answer;
  tb::SceneObject* requester = tb::SceneObject::Create("Requester");
  EXPECT_TRUE(ad->ShowRewardVideo("CoinPack", QZRewardElement::QZRewardMainType::CoinPack,
                                  QZRewardElement::QZRewardSubType::None, 5, answer.Callback(requester)));
  // The video's answer comes in a later frame, not inside the request, so frames have to pass
  // before the calls are counted.
  Step(2);
  EXPECT_EQ(answer.calls, 1);
}

// The types are cast from plain numbers so that values without a name can be passed too: 12345
// gives an empty name and an empty label, while -1 has the label "None" but no name. 10501 and
// 10502 share one name and differ by label.
TEST(RewardElementTest, NamesAndLabels) {
  using Main = QZRewardElement::QZRewardMainType;
  using Sub = QZRewardElement::QZRewardSubType;
  const struct {
    int type;
    const char* name;
    const char* label;
  } cases[] = {{-1, "", "None"},
               {10101, "Income Level", "UpgradeIncomeLevel"},
               {10201, "Add Block", "AddBlockPiece"},
               {10301, "Auto Tap", "BoosterAutoClick"},
               {10302, "X2 Speed", "BoosterSpeedUp"},
               {10401, "Coin Pack", "CoinPack"},
               {10501, "x3 Gem", "ThreeGemInResult"},
               {10502, "x3 Gem", "ThreeGemInShop"},
               {12345, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(QZRewardElement::NameOfRewardType(static_cast<Main>(c.type), Sub::None), c.name) << c.type;
    EXPECT_EQ(to_string(static_cast<Main>(c.type)), c.label) << c.type;
  }
  // The sub type 77 leaves the main type's name as it is.
  EXPECT_EQ(QZRewardElement::NameOfRewardType(Main::BoosterAutoClick, static_cast<Sub>(77)), "Auto Tap");
}

}  // namespace
}  // namespace servicestest
