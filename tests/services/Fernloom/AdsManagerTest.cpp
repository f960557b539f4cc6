// The kit's ads manager over the scripted mediation SDK: set-up, the first
// interstitial of a run refused, pre-show delays, the cooldown rules,
// revenue batching, the pause hold, display failures, overlapping requests
// and the consent display.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"
#include "tests/services/Fernloom/ScriptedMediationSdk.h"

namespace {

using kittest::ScriptedMediationSdk;
// A power of two is exact in binary, so frame sums carry no rounding and 64 frames are exactly one
// second.
constexpr double kFrame = 1.0 / 64;
constexpr AdFormat kInter = AdFormat::Interstitial;
constexpr AdFormat kRewarded = AdFormat::Rewarded;

// The scripted services are owned by the platform object, and the raw pointers here only borrow
// them. They are put in place before Start boots the kit, and a test that changes the
// configuration for start-up does so before calling Start.
class AdsManagerTest : public kittest::KitFixture {
 protected:
  AdsManagerTest() {
    config = engine.System<tb::AssetCache<KXConfig>>().Load(KXConfig::kAssetPath);
    config->AndroidInterstitial = "inter-unit";
    config->AndroidRewarded = "rewarded-unit";
    config->AndroidBanner = "banner-unit";
    config->InterstitialInterval = 30;
    KXPlatform& platform = engine.System<KXPlatform>();
    auto scripted = std::make_unique<ScriptedMediationSdk>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty.
    sdk = scripted.get();
    platform.mediation = std::move(scripted);
    auto bidding = std::make_unique<kittest::ScriptedHeaderBiddingSdk>();
    hb = bidding.get();
    platform.headerBidding = std::move(bidding);
    auto opener = std::make_unique<kittest::RecordingUrlOpener>();
    urls = opener.get();
    platform.urlOpener = std::move(opener);
    platform.settings.Set(KXSettings::kDataPrivacyUrl, "https://privacy.test/");
  }

  // The kit up to the SDK's initialisation, on the given launch.
  void Start(int launch = 1, bool initialise = true) {
    // Stores the number of launches before this one, so launch 1 writes 0 and the boot counts as
    // the first. With initialise false the SDK's report is left to the test, or never comes.
    ADataManager::SetInt(KXDataManager::PLAYER_LAUNCH_COUNT, launch - 1);
    root = Boot();
    ads = root->adsManager();
    tb::SceneObject* overlay = tb::SceneObject::Create("Overlay");
    ads->iInterstitial = overlay->AddComponent<tb::Image>();
    engine.Step(kFrame);
    if (initialise) sdk->ReportInitialized();
  }
  // Arms the display with the refused first request.
  void Arm() { ads->ShowInterstitial(nullptr, -1, true); }
  bool OverlayOn() const { return ads->iInterstitial->object()->activeSelf(); }

  std::shared_ptr<KXConfig> config;
  ScriptedMediationSdk* sdk = nullptr;
  kittest::ScriptedHeaderBiddingSdk* hb = nullptr;
  kittest::RecordingUrlOpener* urls = nullptr;
  KXManager* root = nullptr;
  AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, WithoutAnyAdUnitNoSdkStartsAndEveryRequestIsAnsweredAtOnce) {
  config->AndroidInterstitial = config->AndroidRewarded = config->AndroidBanner = "";
  tb::LogCapture log;
  // Nothing is reported as initialised here, because with three empty ad units the SDK must not
  // even be started.
  Start(1, false);
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "[Fernloom][CONFIG][Ads] not init"));
  EXPECT_EQ(sdk->initializeCalls, 0);
  int closed = 0;
  std::vector<bool> finished;
  EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }, -1, false));
  EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }, -1, true));
  EXPECT_FALSE(ads->ShowRewarded([&](bool r) { finished.push_back(r); }));
  // Both requesters are called although nothing was shown, so code waiting for a close does not
  // hang, whether the request was forced or not.
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(finished, std::vector<bool>{false});
  ads->HideBanner(true);
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "[Ads] not init"), 2);
}

TEST_F(AdsManagerTest, TheProductionStandInNeverInitialisesSoNoFormatIsSetUp) {
  // Replacing the service destroys the scripted SDK, so sdk dangles from here on. The test
  // therefore boots the kit itself instead of calling Start, which would report through that
  // pointer.
  engine.System<KXPlatform>().mediation = std::make_unique<IMediationSdk>();
  root = Boot();
  ads = root->adsManager();
  engine.StepFrames(5, kFrame);
  EXPECT_FALSE(ads->isEnableInterstitial());
  EXPECT_FALSE(ads->IsRewardedAdReady());
  EXPECT_FALSE(ads->sdkConfiguration().has_value());
}

class AdsLogSwitchTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the log category on and once with it off; the rest of the start-up must come out
// the same.
TEST_P(AdsLogSwitchTest, TheSdkStartsWithTheDeviceAndItsLogSwitchAndSetsUpEachFormat) {
  const bool verbose = GetParam();
  config->activeLogs = verbose ? KXLogCategories::ApplovinMax : KXLogCategories::None;
  Start();
  EXPECT_EQ(sdk->initializeCalls, 1);
  EXPECT_EQ(sdk->userId, "device-key");
  EXPECT_EQ(sdk->verbose, verbose);
  // The extra parameter disables logs, so its value is the opposite of the verbose flag.
  EXPECT_EQ(sdk->extras["disable_all_logs"], verbose ? "false" : "true");
  EXPECT_TRUE(mmp->init);
  EXPECT_TRUE(ads->isEnableInterstitial() && ads->isEnableRewarded() && ads->isEnableBanner());
  EXPECT_EQ(sdk->banners, std::vector<std::string>{"banner-unit@MY_BANNER_PLACEMENT"});
  EXPECT_TRUE(sdk->bannerShown);
  EXPECT_EQ(sdk->loads, (std::vector<std::string>{"inter:inter-unit", "rewarded:rewarded-unit"}));
  EXPECT_FLOAT_EQ(ads->delayInterstitial(), 30);
}

INSTANTIATE_TEST_SUITE_P(Logs, AdsLogSwitchTest, ::testing::Bool());

// Even a forced request with an ad ready is refused the first time, and its close callback runs at
// once. The second one shows and calls back only at the Hidden event, which is why closed goes
// from 1 to 2 at the very end.
TEST_F(AdsManagerTest, TheFirstInterstitialOfARunIsRefusedEvenWhenReadyAndTheNextShows) {
  Start();
  sdk->ready[kInter] = true;
  int closed = 0;
  EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }, -1, true));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(sdk->shows.empty());
  EXPECT_TRUE(ads->ShowInterstitial([&] { ++closed; }, -1, true));
  EXPECT_EQ(sdk->shows, std::vector<std::string>{"inter:inter-unit"});
  engine.Step(kFrame);
  sdk->FireNow(kInter, AdEvent::Hidden);
  EXPECT_EQ(closed, 2);
}

// A negative delay shows the ad at once without the overlay, 0 shows it at once with the overlay,
// and a positive delay holds it back behind the overlay.
struct DelayCase {
  float delay;
  bool overlay;
  int framesBeforeShow;  // scaled frames
};

TEST_F(AdsManagerTest, ThePreShowDelayDecidesTheOverlayAndWhenTheAdShows) {
  Start();
  Arm();
  const DelayCase cases[] = {{-1, false, 0}, {0, true, 0}, {2, true, 128}};
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.delay);
    sdk->shows.clear();
    sdk->ready[kInter] = true;
    ASSERT_TRUE(ads->ShowInterstitial(nullptr, c.delay, true));
    EXPECT_EQ(OverlayOn(), c.overlay);
    if (c.framesBeforeShow > 0) {
      // For 2 s at 64 frames a second the ad must still be missing after 127 frames and be there
      // after the 128th.
      engine.StepFrames(c.framesBeforeShow - 1, kFrame);
      EXPECT_TRUE(sdk->shows.empty());
      engine.Step(kFrame);
    }
    EXPECT_EQ(sdk->shows.size(), 1u);
    // The SDK reports the display in the next frame; closing only after that ends the ad cleanly,
    // so the loop can start the next case.
    engine.Step(kFrame);  // displayed
    sdk->FireNow(kInter, AdEvent::Hidden);
    EXPECT_FALSE(OverlayOn());
  }
}

// Takes the two conditions apart: forced but not ready fails, ready but within the cooldown fails,
// and ready and forced shows. The order matters, since the successful show has to come last.
TEST_F(AdsManagerTest, ForceSkipsTheCooldownButNotReadiness) {
  Start();
  Arm();
  engine.StepFrames(64 * 20, kFrame);  // 10 s of the 30 s cooldown left
  EXPECT_FALSE(ads->IsInterstitialAdReady(false));
  EXPECT_FALSE(ads->ShowInterstitial(nullptr, -1, true));  // nothing ready
  sdk->ready[kInter] = true;
  EXPECT_FALSE(ads->ShowInterstitial(nullptr, -1, false));
  EXPECT_TRUE(ads->ShowInterstitial(nullptr, -1, true));
}

TEST_F(AdsManagerTest, TheCooldownRunsInUnscaledTimeAndFollowsItsOverride) {
  Start();
  tb::Time::Pause("test");  // the game is paused: the cooldown runs on
  // 30 s of frames while the game's time stands still: the cooldown reaches zero only if it
  // ignores the time scale.
  engine.StepFrames(64 * 30, kFrame);
  EXPECT_LE(ads->delayInterstitial(), 0);
  tb::Time::Resume("test");
  // 0 is a real override meaning no cooldown, while -1 means no override and brings back the
  // configured 30 s.
  ads->delayInterstitialOverride = 0;
  ads->ResetInterstitialDelay();
  EXPECT_EQ(ads->delayInterstitial(), 0);
  ads->delayInterstitialOverride = -1;
  ads->ResetInterstitialDelay();
  EXPECT_EQ(ads->delayInterstitial(), 30);
}

// The 300 s hold only until an interstitial has been displayed. The display is counted a frame
// after the show, so the restart at Hidden already uses the normal 30 s.
TEST_F(AdsManagerTest, TheFirstLaunchUsesTheCustomFirstDelayUntilTheFirstInterstitial) {
  config->useCustomFirstInterDelay = true;
  Start(1);
  EXPECT_EQ(ads->delayInterstitial(), 300);
  Arm();
  sdk->ready[kInter] = true;
  ASSERT_TRUE(ads->ShowInterstitial(nullptr, -1, true));
  engine.Step(kFrame);  // displayed: the first interstitial is counted
  sdk->FireNow(kInter, AdEvent::Hidden);
  EXPECT_EQ(ads->delayInterstitial(), 30);
}

// The custom first delay is switched on here too, but the launch count of 2 makes it irrelevant.
TEST_F(AdsManagerTest, ASecondLaunchUsesTheIntervalFromTheStart) {
  config->useCustomFirstInterDelay = true;
  Start(2);
  EXPECT_EQ(ads->delayInterstitial(), 30);
}

struct ResetCase {
  bool configured;
  AdsManager::BooleanOverride override;
  bool firstDelay;
  bool restarts;
};

// The cooldown restarts when the override is True, or when there is no override and the
// configuration asks for it. In both cases it does not while the first-interstitial delay applies,
// as the last two rows show.
TEST_F(AdsManagerTest, AClosedRewardedVideoRestartsTheCooldownByItsRule) {
  using O = AdsManager::BooleanOverride;
  const ResetCase cases[] = {
      {false, O::NoOverride, false, false}, {false, O::True, false, true},      {false, O::False, false, false},
      {true, O::NoOverride, false, true},   {true, O::True, false, true},       {true, O::False, false, false},
      {false, O::True, true, false},        {true, O::NoOverride, true, false},
  };
  config->firstInterstitialDelay = 300;
  Start();
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.configured) + " " + std::to_string(static_cast<int>(c.override)) + " " +
                 std::to_string(c.firstDelay));
    config->rewardedResetDelay = c.configured;
    config->useCustomFirstInterDelay = c.firstDelay;
    ads->rewardedResetDelayOverride = c.override;
    // Sets the cooldown to exactly 0 and then lifts the override, so a restart jumps to a
    // configured value and cannot be mistaken for no change.
    ads->delayInterstitialOverride = 0;
    ads->ResetInterstitialDelay();
    ads->delayInterstitialOverride = -1;
    const float before = ads->delayInterstitial();
    sdk->ready[kRewarded] = true;
    sdk->autoDisplay = false;  // counting no rewarded display keeps the first-delay rule as set
    ASSERT_TRUE(ads->ShowRewarded([](bool) {}));
    // The event is delivered at once and no frame passes, so a difference from before can only
    // come from a restart, not from the cooldown running down.
    sdk->FireNow(kRewarded, AdEvent::Hidden);
    EXPECT_EQ(ads->delayInterstitial() != before, c.restarts);
  }
}

// Two payments of 0.00004 make 0.00008 and stay in the saved batch. The third brings the sum to
// 0.00012, which is sent as one event and empties the batch, while a single 0.0001 is sent
// directly.
TEST_F(AdsManagerTest, SmallRevenuesAreBatchedUntilTheyAreWorthReporting) {
  Start();
  MaxAdInfo info;
  info.adFormat = "INTER";
  info.networkName = "net";
  info.adUnitIdentifier = "inter-unit";
  info.revenue = 0.00004;
  sdk->FireNow(kInter, AdEvent::RevenuePaid, info);
  sdk->FireNow(kInter, AdEvent::RevenuePaid, info);
  EXPECT_TRUE(analytics->events.empty());
  // The key joins the ad format, the network and "FR". The expected sum is written as the same
  // addition, so the doubles can be compared exactly.
  EXPECT_EQ(root->dataManager()->GetDuskfenRevenue().at("INTERnetFR"), 0.00004 + 0.00004);
  sdk->FireNow(kInter, AdEvent::RevenuePaid, info);
  ASSERT_EQ(analytics->events.size(), 1u);
  const auto& e = analytics->events[0];
  EXPECT_EQ(e.name, "ad_impression");
  ASSERT_EQ(e.parameters.size(), 6u);
  const std::vector<std::string> names = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(e.parameters[i].first, names[i]);
  EXPECT_EQ(std::get<std::string>(e.parameters[0].second), "AppLovin");
  EXPECT_EQ(std::get<std::string>(e.parameters[3].second), "INTER");
  // The event carries the batch's total, not the amount of the payment that triggered it.
  EXPECT_DOUBLE_EQ(std::get<double>(e.parameters[4].second), 0.00012);
  EXPECT_EQ(std::get<std::string>(e.parameters[5].second), "USD");
  EXPECT_TRUE(root->dataManager()->GetDuskfenRevenue().empty());

  info.revenue = 0.0001;  // worth reporting at once
  sdk->FireNow(kRewarded, AdEvent::RevenuePaid, info);
  EXPECT_EQ(analytics->events.size(), 2u);
  // The session records each payment separately, three here, although they made a single event:
  // batching affects the analytics event and not the session.
  EXPECT_EQ(root->analyticsManager()->GetSession().ads_interstitial.size(), 3u);
  // Filed by the format of the event that was fired; the info still says "INTER".
  EXPECT_EQ(root->analyticsManager()->GetSession().ads_rewarded.size(), 1u);
}

TEST_F(AdsManagerTest, AFullScreenAdPausesTheGameThroughItsOwnHold) {
  for (bool pauseDuringAd : {false, true}) {
    SCOPED_TRACE(pauseDuringAd);
    config->PauseGameDuringAd = pauseDuringAd;
    // The kit is started in the first pass only; the second pass reuses it and changes just the
    // pause setting.
    if (!ads) {
      Start();
      Arm();
    }
    // A scale other than 1 shows that closing the ad gives back the game's own speed instead of
    // setting it to 1.
    tb::Time::SetTimeScale(2);
    sdk->ready[kInter] = true;
    ASSERT_TRUE(ads->ShowInterstitial(nullptr, -1, true));
    engine.Step(kFrame);
    EXPECT_EQ(tb::Time::timeScale(), pauseDuringAd ? 0 : 2);
    EXPECT_TRUE(ads->IsInterstitialOrRewardedVisible());
    sdk->FireNow(kInter, AdEvent::Hidden);
    EXPECT_EQ(tb::Time::timeScale(), 2);
  }
}

TEST_F(AdsManagerTest, FramesWithAFullScreenAdOnScreenCountAsAdTime) {
  Start();
  Arm();
  // The 10 loading frames are left out of the count, so the 64 that follow give the 1 s expected
  // as time_no_ads.
  engine.StepFrames(10 + 64, kFrame);  // load frames, then 1 s without ads
  sdk->ready[kInter] = true;
  ASSERT_TRUE(ads->ShowInterstitial(nullptr, -1, true));
  engine.Step(kFrame);  // displayed in this frame's Update, after the session counted it
  // 128 frames are 2 s at 64 frames a second, the values expected below as time_ads and fps_ads.
  engine.StepFrames(128, kFrame);
  sdk->FireNow(kInter, AdEvent::Hidden);
  // Losing focus makes the kit send its session, and the first recorded request holds that
  // document.
  engine.NotifyFocus(false);
  const tb::Json doc = tb::Json::parse(http->requests.at(0).body);
  EXPECT_EQ(doc["session"]["time_ads"], 2);
  EXPECT_EQ(doc["session"]["fps_ads"], 64);
  EXPECT_EQ(doc["session"]["time_no_ads"], 1);
  EXPECT_EQ(doc["session"]["events"]["interstitial_show"], 1);
}

// The ad's hold on the time scale is taken at Displayed. If that event never comes, Hidden must
// release nothing, and above all not a pause that another part of the game holds under its own
// name.
TEST_F(AdsManagerTest, AHiddenWithoutDisplayedLeavesTheTimeScaleAlone) {
  Start();
  Arm();
  tb::Time::Pause("SettingsPanel");
  sdk->ready[kInter] = true;
  sdk->autoDisplay = false;
  ASSERT_TRUE(ads->ShowInterstitial(nullptr, -1, true));
  sdk->FireNow(kInter, AdEvent::Hidden);
  EXPECT_TRUE(tb::Time::Paused());  // the game's own pause stays
  tb::Time::Resume("SettingsPanel");
  EXPECT_EQ(tb::Time::timeScale(), 1);
  sdk->FireNow(kInter, AdEvent::Hidden);  // a stray event with nothing pending
  EXPECT_EQ(tb::Time::timeScale(), 1);
}

// No request is pending here, so the hold must depend on the SDK's events and not on a call to
// ShowRewarded.
TEST_F(AdsManagerTest, AnAdTheSdkShowsOnItsOwnStillReleasesThePauseWhenHidden) {
  Start();
  sdk->FireNow(kRewarded, AdEvent::Displayed);
  EXPECT_EQ(tb::Time::timeScale(), 0);
  sdk->FireNow(kRewarded, AdEvent::Hidden);
  EXPECT_EQ(tb::Time::timeScale(), 1);
  EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
}

// The failure must do what a close does: call the requester, remove the overlay, load the next ad
// and restart the cooldown. A Hidden event that still follows must not call the requester again.
TEST_F(AdsManagerTest, ADisplayFailureIsAnsweredOnceAsACloseWithoutReward) {
  Start();
  Arm();
  sdk->failDisplay = true;
  int closed = 0;
  std::vector<bool> finished;
  sdk->ready[kInter] = true;
  ASSERT_TRUE(ads->ShowInterstitial([&] { ++closed; }, 0, true));
  EXPECT_TRUE(OverlayOn());
  sdk->ready[kRewarded] = true;
  // Refused although a video is ready, because one full-screen ad is pending at a time across both
  // formats; the refusal is answered at once with false.
  EXPECT_FALSE(ads->ShowRewarded([&](bool r) { finished.push_back(r); }));  // the interstitial is pending
  EXPECT_EQ(finished, std::vector<bool>{false});
  // Counted before the failing frame, so that exactly one new load can be put down to the failure.
  const std::size_t loads = sdk->loads.size();
  engine.Step(kFrame);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(OverlayOn());
  EXPECT_EQ(tb::Time::timeScale(), 1);
  EXPECT_EQ(sdk->loads.size(), loads + 1);
  EXPECT_EQ(ads->delayInterstitial(), 30);
  sdk->FireNow(kInter, AdEvent::Hidden);  // a late close changes nothing
  EXPECT_EQ(closed, 1);

  // Clears the false left by the refused request above, so the list holds only this video's
  // answer.
  finished.clear();
  sdk->ready[kRewarded] = true;
  ASSERT_TRUE(ads->ShowRewarded([&](bool r) { finished.push_back(r); }));
  engine.Step(kFrame);
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
}

TEST_F(AdsManagerTest, ARewardedVideoAnswersWhetherItGrantedTheReward) {
  Start();
  for (bool granted : {false, true}) {
    SCOPED_TRACE(granted);
    std::vector<bool> finished;
    sdk->ready[kRewarded] = true;
    ASSERT_TRUE(ads->ShowRewarded([&](bool r) { finished.push_back(r); }));
    std::vector<bool> second;
    EXPECT_FALSE(ads->ShowRewarded([&](bool r) { second.push_back(r); }));  // one at a time
    // The overlapping request gets its own false straight away and does not disturb the answer of
    // the video on screen.
    EXPECT_EQ(second, std::vector<bool>{false});
    engine.Step(kFrame);
    if (granted) sdk->FireNow(kRewarded, AdEvent::RewardGranted);
    sdk->FireNow(kRewarded, AdEvent::Hidden);
    EXPECT_EQ(finished, std::vector<bool>{granted});
  }
  // Both videos count as watched, the one without a reward included, and the attribution event
  // goes out once, when the count reaches 2.
  EXPECT_EQ(root->dataManager()->GetRewardedsNb(), 2);
  EXPECT_EQ(mmp->sent, std::vector<std::string>{"2_rewardeds_watched"});
  EXPECT_EQ(root->analyticsManager()->GetSession().events.at("rewarded_show"), 2);
}

TEST_F(AdsManagerTest, ARequesterThatThrowsIsLoggedAndTheCooldownStillSet) {
  Start();
  Arm();
  sdk->ready[kInter] = true;
  // 5 differs from the configured 30, so finding it at the end proves that the cooldown was
  // restarted after the callback threw.
  ads->delayInterstitialOverride = 5;
  ASSERT_TRUE(ads->ShowInterstitial([] { throw std::runtime_error("boom"); }, -1, true));
  engine.Step(kFrame);
  tb::LogCapture log;
  sdk->FireNow(kInter, AdEvent::Hidden);
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "[Fernloom - Ads] Error during interstitial end callback: boom"));
  EXPECT_EQ(ads->delayInterstitial(), 5);
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedAfterTwoSeconds) {
  Start();
  const std::size_t loads = sdk->loads.size();
  sdk->FireNow(kRewarded, AdEvent::LoadFailed);
  // 127 frames are one short of 2 s, so nothing may load yet; the 128th frame brings the retry.
  engine.StepFrames(127, kFrame);
  EXPECT_EQ(sdk->loads.size(), loads);
  engine.Step(kFrame);
  EXPECT_EQ(sdk->loads.back(), "rewarded:rewarded-unit");
}

// Only the interstitial has a header bidding unit, so there is one bid request. It fails, and its
// error text travels with the load as a local extra instead of blocking it. The retry after a
// failed load goes ahead without asking for a bid again.
TEST_F(AdsManagerTest, TheFirstLoadOfEachFormatCarriesTheHeaderBiddingAnswer) {
  config->AmazonAndroidAppID = "hb-app";
  config->AmazonAndroidInterstitial = "hb-inter";
  hb->succeed = false;
  Start();
  EXPECT_EQ(hb->initialized, "hb-app");
  EXPECT_TRUE(hb->geo);
  EXPECT_EQ(hb->requests, std::vector<std::string>{"video:hb-inter"});
  EXPECT_EQ(sdk->localExtras, std::vector<std::string>{"inter-unit:amazon_ad_error=no fill"});
  sdk->FireNow(kInter, AdEvent::LoadFailed);
  engine.StepFrames(128, kFrame);
  EXPECT_EQ(hb->requests.size(), 1u);  // not repeated
}

// error is what the scripted consent flow ends with, where no value means success. flows and
// opened are the expected results: how often the flow ran and whether the privacy page was opened.
struct ConsentCase {
  const char* what;
  bool initialised;
  bool inRegion;
  std::optional<std::string> error;
  int flows;
  bool opened;
};

// The page is the fallback when the flow cannot run or ends with an error. The case without
// initialisation must stay first, because all cases share one kit and a reported initialisation is
// not taken back.
TEST_F(AdsManagerTest, TheConsentDisplayOpensThePrivacyPageOrRunsTheFlow) {
  const ConsentCase cases[] = {
      {"before the SDK is up", false, false, std::nullopt, 0, true},
      {"outside the consent region", true, false, std::nullopt, 0, true},
      {"flow ends well", true, true, std::nullopt, 1, false},
      {"flow fails", true, true, std::string("offline"), 1, true},
  };
  Start(1, false);
  for (const ConsentCase& c : cases) {
    SCOPED_TRACE(c.what);
    urls->opened.clear();
    sdk->consentFlows = 0;
    sdk->consentError = c.error;
    // Reported again for each later case, so that the region from the latest report decides.
    if (c.initialised) sdk->ReportInitialized({"DE", c.inRegion});
    ads->DisplayGDPR();
    EXPECT_EQ(sdk->consentFlows, c.flows);
    EXPECT_EQ(urls->opened, c.opened ? std::vector<std::string>{"https://privacy.test/"} : std::vector<std::string>{});
  }
}

TEST_F(AdsManagerTest, TheBannerBackgroundFollowsItsOverride) {
  Start();
  tb::SceneObject* back = tb::SceneObject::Create("BannerBack");
  ads->iBanner = back->AddComponent<tb::Image>();
  ads->SetBannerTransparency();
  EXPECT_EQ(ads->iBanner->color(), (tb::Color{1, 1, 1, 1}));
  // The setter must apply the change itself: SetBannerTransparency is not called again before the
  // colour is checked.
  ads->set_bannerTransparencyOverride(AdsManager::BooleanOverride::True);
  EXPECT_EQ(ads->iBanner->color(), (tb::Color{0, 0, 0, 0}));
  // Hiding has to reach both the SDK's banner and the background object, or an empty strip would
  // stay on screen.
  ads->HideBanner(true);
  EXPECT_FALSE(sdk->bannerShown);
  EXPECT_FALSE(back->activeSelf());
}

}  // namespace
