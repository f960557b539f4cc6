// The kit variant of the ad facade over the real kit ads manager and its
// scripted mediation SDK: both interstitial gates (the facade's spacing in
// play time, the kit's refusal of the first request and its own cooldown),
// and a rewarded video's close reaching the requester as both flags.
#include <gtest/gtest.h>

#include "foundation/GameState.h"
#include "services/ADManagerKVT.h"
#include "services/AdsManagerBase.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/MainThreadDispatcher.h"
#include "tests/services/Fernloom/KitTestSupport.h"
#include "tests/services/Fernloom/ScriptedMediationSdk.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Main = QZRewardElement::QZRewardMainType;
using Sub = QZRewardElement::QZRewardSubType;
constexpr double kFrame = 1.0 / 64;

class ADManagerKVTTest : public kittest::KitFixture {
 protected:
  ADManagerKVTTest() {
    GameState::gameState = GameState::State::Playing;
    auto config = engine.System<tb::AssetCache<KXConfig>>().Load(KXConfig::kAssetPath);
    config->AndroidInterstitial = "inter-unit";
    config->AndroidRewarded = "rewarded-unit";
    config->InterstitialInterval = 30;
    auto scripted = std::make_unique<kittest::ScriptedMediationSdk>();
    sdk = scripted.get();
    engine.System<KXPlatform>().mediation = std::move(scripted);
    engine.System<KXPlatform>().headerBidding = std::make_unique<kittest::ScriptedHeaderBiddingSdk>();
    // A second launch: the kit's cooldown is its interval from the start.
    ADataManager::SetInt(KXDataManager::PLAYER_LAUNCH_COUNT, 1);
    Boot();
    engine.Step(kFrame);
    sdk->ReportInitialized();
    tb::SceneObject* o = tb::SceneObject::Create("Ads");
    o->AddComponent<MainThreadDispatcher>();
    ad = o->AddComponent<ADManagerKVT>();
    ad->Initialize();
    engine.Step(kFrame);
    start = tb::Time::timeAsDouble();
  }
  // Steps until `seconds` of play have passed since the variant's first frame.
  void StepUntil(double seconds) {
    while (tb::Time::timeAsDouble() + tb::kTimeTolerance < start + seconds) engine.Step(kFrame);
  }

  kittest::ScriptedMediationSdk* sdk = nullptr;
  ADManagerKVT* ad = nullptr;
  double start = 0;
};

TEST_F(ADManagerKVTTest, TheFirstInterstitialOfARunShowsWithTheSecondRequestThatPassesTheSpacing) {
  sdk->ready[AdFormat::Interstitial] = true;
  StepUntil(30);
  EXPECT_TRUE(ad->ShowInterstitial());
  EXPECT_EQ(ad->InterstitialsShown(), 1) << "counted by the facade";
  EXPECT_TRUE(sdk->shows.empty()) << "refused by the kit";
  StepUntil(45);
  EXPECT_TRUE(ad->ShowInterstitial()) << "refused by the spacing";
  StepUntil(60.1);
  EXPECT_TRUE(ad->ShowInterstitial());
  EXPECT_EQ(sdk->shows, std::vector<std::string>{"inter:inter-unit"});
}

TEST_F(ADManagerKVTTest, ARewardedCloseReachesTheRequesterAsBothFlags) {
  tb::SceneObject* requester = tb::SceneObject::Create("Requester");
  for (bool granted : {false, true}) {
    SCOPED_TRACE(granted);
    servicestest::RewardAnswer answer;
    sdk->ready[AdFormat::Rewarded] = true;
    ASSERT_TRUE(ad->IsRewardLoaded());
    EXPECT_TRUE(ad->ShowRewardVideo("CoinPack", Main::CoinPack, Sub::None, 12, answer.Callback(requester)));
    engine.Step(kFrame);
    if (granted) sdk->FireNow(AdFormat::Rewarded, AdEvent::RewardGranted);
    sdk->FireNow(AdFormat::Rewarded, AdEvent::Hidden);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.success, granted);
    EXPECT_EQ(answer.complete, granted);
    EXPECT_EQ(answer.value, 12.0f);
  }
}

TEST_F(ADManagerKVTTest, AVideoTheKitRefusesAtOnceIsNotShown) {
  // A video already pending in the kit makes it refuse the next one at once.
  sdk->autoDisplay = false;
  sdk->ready[AdFormat::Rewarded] = true;
  ASSERT_TRUE(AdsManagerBase::Instance()->ShowRewarded([](bool) {}));
  sdk->ready[AdFormat::Rewarded] = true;
  StepUntil(20);  // past the point where a closed video pushes the interstitial timer back
  const float elapsed = ad->ElapsedFromInterstitialShown();
  ASSERT_GT(elapsed, ad->InterstitialAutoPeriod() - ADManagerFacade::kRewardPushBack);
  tb::SceneObject* requester = tb::SceneObject::Create("Requester");
  servicestest::RewardAnswer answer;
  EXPECT_FALSE(ad->ShowRewardVideo("CoinPack", Main::CoinPack, Sub::None, 12, answer.Callback(requester)));
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.success);
  EXPECT_FALSE(answer.complete);
  EXPECT_EQ(ad->RewardVideosShown(), 0);
  EXPECT_EQ(ad->ElapsedFromInterstitialShown(), elapsed) << "the interstitial timer was pushed back";
  EXPECT_FALSE(ad->HasRewardRequest());
}

}  // namespace
