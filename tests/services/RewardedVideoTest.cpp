// The rewarded-video flow through the facade and its variants: the typed
// reward comes back once, to a requester that still lives; every path that
// cannot show answers (false, false); the kit variant without and with a kit.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "services/ADManagerADMob.h"
#include "services/ADManagerAppLovin.h"
#include "services/ADManagerKVT.h"
#include "services/ADManagerLarkspin.h"
#include "services/AdsManagerBase.h"
#include "services/MainThreadDispatcher.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {

// The stand-in with its close hook in reach, to report a close twice.
class TwiceClosingStandIn : public ADManagerStandIn {
 public:
  // Reports full success, so if a second close got through to the requester it would show up as a
  // second paid answer.
  void CloseAgain() { _OnBaseRewardAdClosed(true, true); }
};

// A kit ads manager scripted by the test.
class ScriptedKitAds : public tb::Component, public AdsManagerBase {
 public:
  // Calls onClosed before returning and still answers false, so the caller sees a close and a
  // refusal from the same request.
  bool ShowInterstitial(std::function<void()> onClosed, float, bool) override {
    ++interstitialRequests;
    if (onClosed) onClosed();
    return false;  // the kit refuses
  }
  bool IsRewardedAdReady() override { return ready; }
  // Keeps the callback instead of calling it. The video stays open until the test calls `finish`
  // with the outcome it wants.
  bool ShowRewarded(std::function<void(bool)> onFinished) override {
    finish = std::move(onFinished);
    return true;
  }
  bool ready = true;
  // Counts what really reached the kit, which tells a request stopped earlier from one the kit
  // turned down.
  int interstitialRequests = 0;
  std::function<void(bool)> finish;
};

REGISTER_COMPONENT(TwiceClosingStandIn);
REGISTER_COMPONENT(ScriptedKitAds);

namespace {

using Main = QZRewardElement::QZRewardMainType;
using Sub = QZRewardElement::QZRewardSubType;

class RewardedVideoTest : public ServicesTest {
 protected:
  // A variant with its dispatcher on an object of its own, started.
  template <class AD>
  AD* MakeVariant() {
    tb::SceneObject* o = tb::SceneObject::Create("Ads");
    // The dispatcher goes on before the variant is initialized, since a manager that finds none
    // stays shut down, as the last test shows.
    o->AddComponent<MainThreadDispatcher>();
    AD* ad = o->AddComponent<AD>();
    ad->Initialize();
    Step();
    return ad;
  }
  // Returns what the request itself returned, while the outcome is collected in `answer`. The
  // placement is the name of the reward type, so Main::CoinPack asks for "CoinPack".
  bool Ask(ADManagerBase* ad, Main main = Main::ThreeGemInResult, float value = 3.0f) {
    return ad->ShowRewardVideo(std::string(to_string(main)), main, Sub::None, value, answer.Callback(requester));
  }
  // Created with the fixture, after its base class is constructed. The answer callback is bound to
  // this object, so destroying it cuts off the answer.
  tb::SceneObject* requester = tb::SceneObject::Create("Requester");
  RewardAnswer answer;
};

TEST_F(RewardedVideoTest, AWatchedVideoPaysTheTypedRewardOnceAfterItCloses) {
  ADManagerStandIn* ad = MakeHub();
  Step();
  EXPECT_TRUE(Ask(ad, Main::CoinPack, 25.0f));
  EXPECT_EQ(answer.calls, 0) << "the video is on screen";
  EXPECT_EQ(tb::Time::timeScale(), 0.0f) << "and the game paused";
  // The video closes within one frame even though the time scale is 0, so the close does not wait
  // on scaled time.
  Step();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.success && answer.complete);
  EXPECT_EQ(answer.main, Main::CoinPack);
  EXPECT_EQ(answer.sub, Sub::None);
  EXPECT_EQ(answer.value, 25.0f);
  EXPECT_EQ(ad->lastPlacement, "CoinPack");
  EXPECT_EQ(ad->rewardsWatched, 1);
  Step();
  EXPECT_EQ(tb::Time::timeScale(), 1.0f);
  EXPECT_TRUE(ad->IsRewardLoaded()) << "the next video loaded after the close";
}

// `result` is what the request returns and `immediate` is when the answer comes. A video that
// opens and is closed early returns true and answers later; one that never opens returns false and
// has answered already.
struct RefusalCase {
  const char* name;
  tb::Json script;
  bool immediate;  // answered inside the request
  bool result;
};

TEST_F(RewardedVideoTest, EveryVideoThatCannotPayIsAnsweredFalseFalse) {
  const RefusalCase cases[] = {
      {"nothing loaded", {{"rewardReady", false}, {"loadAnswer", ADManagerStandIn::LoadAnswer::Silent}}, true, false},
      {"the display fails", {{"displayFails", true}}, true, false},
      {"closed early", {{"rewarded", false}}, false, true},
  };
  for (const RefusalCase& c : cases) {
    // Every case gets a fresh engine, so the requester must be created again and the answer
    // cleared before the hub is made.
    StartEngine();
    answer = {};
    requester = tb::SceneObject::Create("Requester");
    ADManagerStandIn* ad = MakeHub(c.script);
    Step();
    EXPECT_EQ(Ask(ad), c.result) << c.name;
    EXPECT_EQ(answer.calls, c.immediate ? 1 : 0) << c.name;
    // Two more frames let a late close arrive. The count must then be 1 in every case, so an
    // immediate refusal is not answered a second time.
    Step(2);
    EXPECT_EQ(answer.calls, 1) << c.name;
    EXPECT_FALSE(answer.success || answer.complete) << c.name;
    // A refusal still carries the type and value that were asked for, so the requester can tell
    // which request failed.
    EXPECT_EQ(answer.main, Main::ThreeGemInResult) << c.name;
    EXPECT_EQ(answer.value, 3.0f) << c.name;
    EXPECT_EQ(tb::Time::timeScale(), 1.0f) << c.name;
  }
}

TEST_F(RewardedVideoTest, NoneOrNoCallbackIsRefusedWithoutACall) {
  ADManagerStandIn* ad = MakeHub();
  Step();
  // Unlike the refusals above, a request for None is not answered at all, though it has a
  // callback. The caller learns of it only from the return value.
  EXPECT_FALSE(ad->ShowRewardVideo("None", Main::None, Sub::None, 0, answer.Callback(requester)));
  EXPECT_FALSE(ad->ShowRewardVideo("CoinPack", Main::CoinPack, Sub::None, 0, {}));
  Step(2);
  EXPECT_EQ(answer.calls, 0);
  EXPECT_EQ(ad->RewardVideosShown(), 0);
}

TEST_F(RewardedVideoTest, ACloseReportedTwicePaysOnce) {
  auto* ad = MakeVariant<TwiceClosingStandIn>();
  EXPECT_TRUE(Ask(ad));
  Step();
  // The stepped frame has already closed the video and used up the request, so this second close
  // finds nobody to pay.
  ad->CloseAgain();
  EXPECT_EQ(answer.calls, 1);
}

TEST_F(RewardedVideoTest, ARequesterDestroyedMeanwhileIsNeverCalled) {
  ADManagerStandIn* ad = MakeHub();
  Step();
  EXPECT_TRUE(Ask(ad));
  tb::DestroyImmediate(requester);
  Step(2);
  EXPECT_EQ(answer.calls, 0);
  // The request is dropped although nobody could be answered, and time runs again. Otherwise the
  // game would stay paused and later requests would be turned away.
  EXPECT_FALSE(ad->HasRewardRequest());
  EXPECT_EQ(tb::Time::timeScale(), 1.0f);
}

TEST_F(RewardedVideoTest, ASecondRequestWhileOneIsOutIsAnsweredAtOnceAndTheFirstKeepsItsAnswer) {
  ADManagerStandIn* ad = MakeHub();
  Step();
  EXPECT_TRUE(Ask(ad));
  RewardAnswer second;
  EXPECT_FALSE(ad->ShowRewardVideo("CoinPack", Main::CoinPack, Sub::None, 9, second.Callback(requester)));
  // The second request is answered inside its own call, while the first video is still open.
  EXPECT_EQ(second.calls, 1);
  EXPECT_FALSE(second.success);
  Step();
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.success);
  // Still 1 after the first video closes: that close goes to the first requester alone.
  EXPECT_EQ(second.calls, 1);
}

TEST_F(RewardedVideoTest, VendorStubsAnswerTheCloseWithoutReward) {
  std::vector<ADManagerFacade*> stubs = {MakeVariant<ADManagerADMob>(), MakeVariant<ADManagerAppLovin>(),
                                         MakeVariant<ADManagerLarkspin>()};
  for (ADManagerFacade* stub : stubs) {
    // All three stubs report into the same `answer`, so it is cleared to let the count of 1 hold
    // for each.
    answer = {};
    EXPECT_TRUE(Ask(stub)) << stub->DebugName();
    // The stub accepts the request and closes a frame later with both flags false, so a build on
    // it runs the whole flow but pays nothing.
    Step();
    EXPECT_EQ(answer.calls, 1) << stub->DebugName();
    EXPECT_FALSE(answer.success || answer.complete) << stub->DebugName();
    EXPECT_EQ(stub->status(), ManagerStatus::Started);
  }
}

TEST_F(RewardedVideoTest, TheKitVariantWithoutAKitIsNeverReady) {
  auto* ad = MakeVariant<ADManagerKVT>();
  EXPECT_FALSE(ad->IsRewardLoaded());
  // With no kit the request is refused, yet the callback still gets its one answer before the call
  // returns.
  EXPECT_FALSE(Ask(ad));
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.success);
}

TEST_F(RewardedVideoTest, TheKitVariantPassesTheKitsCloseAsBothFlags) {
  auto* kit = tb::SceneObject::Create("Kit")->AddComponent<ScriptedKitAds>();
  auto* ad = MakeVariant<ADManagerKVT>();
  // Both outcomes go through the same variant, which also proves that a finished request leaves it
  // ready for the next.
  for (bool rewarded : {false, true}) {
    answer = {};
    EXPECT_TRUE(Ask(ad));
    EXPECT_EQ(answer.calls, 0);
    // No frame is stepped before the checks, so the answer has to come through directly from the
    // kit's callback.
    kit->finish(rewarded);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.success, rewarded);
    EXPECT_EQ(answer.complete, rewarded);
  }
}

TEST_F(RewardedVideoTest, AKitRefusalStillRestartsTheSpacing) {
  auto* kit = tb::SceneObject::Create("Kit")->AddComponent<ScriptedKitAds>();
  auto* ad = MakeVariant<ADManagerKVT>();
  // Moves past the interstitial spacing, so the first request gets through to the kit.
  StepUntil(31);
  EXPECT_TRUE(ad->ShowInterstitial());
  EXPECT_EQ(kit->interstitialRequests, 1);
  EXPECT_LT(ad->ElapsedFromInterstitialShown(), 0.1f);
  // Returns true here as well, so the return value does not tell whether an interstitial was
  // shown. The unchanged request count does.
  EXPECT_TRUE(ad->ShowInterstitial()) << "refused by the spacing";
  EXPECT_EQ(kit->interstitialRequests, 1);
}

TEST_F(RewardedVideoTest, WithoutADispatcherTheManagerStaysShutDownAndSaysSoOnce) {
  tb::LogCapture log;
  auto* ad = tb::SceneObject::Create("Ads")->AddComponent<ADManagerStandIn>();
  ad->Initialize();
  // The second call must fail in the same way without logging again, hence the count of 1 below.
  ad->Initialize();
  EXPECT_EQ(ad->status(), ManagerStatus::Shutdown);
  EXPECT_FALSE(ad->IsInitialized());
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "MainThreadDispatcher"), 1);
}

}  // namespace
}  // namespace servicestest
