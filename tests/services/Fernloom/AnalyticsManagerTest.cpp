// The session report: the golden document, games and events, sessions
// across background and foreground, the bounded resume correction.
#include <gtest/gtest.h>

#include <regex>

#include "engine/base/Log.h"
#include "services/Fernloom/AnalyticsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

// A 64th of a second has an exact binary form, so frame times add up without rounding error: 32
// frames are exactly 0.5 s and 160 exactly 2.5 s. The times expected below rest on that.
constexpr double kFrame = 1.0 / 64;

// Gives the platform a fully known device before the root is made, so the device members of the
// document can be compared with fixed text. gameKxId is set after Boot and still arrives as
// game_key, so the config is read later than that.
class AnalyticsManagerTest : public kittest::KitFixture {
 protected:
  AnalyticsManagerTest() {
    KXDeviceInfo device;
    device.deviceKey = "device-key";
    device.model = "x86_64";
    device.osVersion = "Linux 6.1";
    device.memoryMb = 8192;
    device.processorCount = 4;
    device.processorFrequency = 2400;
    device.processorType = "Test CPU";
    device.gameVersion = "1.2.3";
    device.bundleId = "com.toyblocks.game";
    device.installerName = "com.android.vending";
    engine.System<KXPlatform>().set_device(device);
    root = Boot();
    root->kxConfig->gameKxId = "game-key";
    analyticsManager = root->analyticsManager();
  }
  // The posted document, its session key replaced after checking its form.
  tb::Json Posted(std::size_t index) {
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The test goes on
    // after a failure here, so the next line has to return before an index past the end is used.
    EXPECT_GT(http->requests.size(), index);
    if (http->requests.size() <= index) return {};
    EXPECT_EQ(http->requests[index].url, "https://kit.test/v6/analytics/session");
    tb::Json doc = tb::Json::parse(http->requests[index].body);
    const std::string key = doc["session"]["key"].get<std::string>();
    // The form is that of a random UUID: a 4 opens the third group and one of 8, 9, a or b the
    // fourth. The key differs from run to run, so its form is checked and a fixed word then takes
    // its place.
    EXPECT_TRUE(
        std::regex_match(key, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << key;
    doc["session"]["key"] = "KEY";
    return doc;
  }
  KXManager* root = nullptr;
  AnalyticsManager* analyticsManager = nullptr;
};

TEST_F(AnalyticsManagerTest, TheSessionDocumentHasEveryMemberInOrder) {
  // 10 load frames, then 160 without ads (2.5 s, written as 2: ties go to even).
  engine.StepFrames(10 + 112, kFrame);
  root->OnGameStarted(3);
  engine.StepFrames(32, kFrame);
  // Two games are started, yet nb_start is expected to be 1: it counts games still at START, and
  // this call moves game 3 on to WIN. Its playtime is the 32 frames since its start, 500 ms.
  root->OnGameFinished(true, 12.5f);
  root->OnGameStarted(4);  // still open when the app leaves the foreground
  engine.StepFrames(16, kFrame);
  // The shows come first here but interstitial_click stands first in the document, since the
  // events are kept in a std::map and so sorted by name.
  for (int i = 0; i < 3; ++i) analyticsManager->InterstitialShow();
  analyticsManager->InterstitialClick();
  AdData ad;
  ad.revenue = 0.1f;
  ad.country_code = "FR";
  ad.network_name = "net";
  ad.ad_unit_id = "unit";
  analyticsManager->AddInterstitialAdData(ad);
  // Losing the focus ends the session and posts it, so everything to be reported has to happen
  // before this line.
  engine.NotifyFocus(false);

  // The playtime of 2640 takes in the load frames and equals 169 of the 170 frames: 169 / 64 =
  // 2.640625 s, cut to whole milliseconds. The texts of AdData that were not set, such as the
  // currency, are expected as null and not as empty text.
  const tb::Json expected = tb::Json::parse(R"({
    "device_key": "device-key", "device_platform": 2, "device_advertising_id": "",
    "device_model": "x86_64", "device_os_version": "Linux 6.1", "device_memory_size": 8192,
    "device_processor_count": 4, "device_processor_frequency": 2400, "device_processor_type": "Test CPU",
    "game_key": "game-key", "game_version": "1.2.3", "game_ab_testing": "", "sdk_version": "2.10.0",
    "session": {
      "key": "KEY", "is_first": true, "is_consent_flow_shown": false, "consent_flow_status": 0,
      "nb_start": 1, "nb_win": 1, "nb_lose": 0, "playtime": 2640,
      "time_load": 0, "time_no_ads": 2, "time_ads": 0, "fps": 64, "fps_no_ads": 64, "fps_ads": 0,
      "app_tracking_status": "", "push_notif_status": null,
      "tenjin": {"is_init": false, "advertising_id": null, "ad_network": null, "campaign_id": null,
                 "campaign_name": null, "site_id": null, "referrer": null, "deferred_deeplink_url": null,
                 "clicked_tenjin_link": false, "is_first_session": false},
      "bundleID": "com.toyblocks.game", "mmp": "TENJIN", "mediation": "APPLOVIN",
      "installerName": "com.android.vending", "subplatform": "Google",
      "events": {"interstitial_click": 1, "interstitial_show": 3},
      "games": [{"level": 3, "data": "{\"score\":12.5}", "status": "WIN", "playtime": 500},
                {"level": 4, "data": "{}", "status": "START", "playtime": 250}],
      "ads_interstitial": [{"revenue": 0.1, "country_code": "FR", "currency": null, "network_name": "net",
                            "ad_unit_id": "unit", "network_placement": null, "placement": null, "creative_id": null}],
      "ads_rewarded": [], "ads_banner": [], "ads_inapp": []
    }})");
  // Comparing the dumped text makes the written form of a number count too: 0.1f merely widened to
  // double would print as 0.10000000149 and fail against 0.1.
  EXPECT_EQ(Posted(0).dump(2), expected.dump(2));
  EXPECT_FALSE(analyticsManager->HasSession());
}

// The single frame here is one of the load frames, which no rate counts. Frames and seconds are
// then both zero, and the rates must come out as 0 and not as the result of 0 / 0.
TEST_F(AnalyticsManagerTest, ASessionPostedBeforeAnyCountedFrameHasNoFrameRates) {
  engine.Step(kFrame);
  engine.NotifyFocus(false);
  const tb::Json doc = Posted(0);
  EXPECT_EQ(doc["session"]["fps"], 0);
  EXPECT_EQ(doc["session"]["fps_ads"], 0);
  EXPECT_EQ(doc["session"]["fps_no_ads"], 0);
}

TEST_F(AnalyticsManagerTest, AReturnStartsANewSessionAndTheFrameCountsCarryOnBounded) {
  engine.StepFrames(10 + 128, kFrame);  // 2 s without ads
  root->OnGameStarted(7);
  engine.NotifyFocus(false);
  const tb::Json first = Posted(0);
  EXPECT_EQ(first["session"]["time_no_ads"], 2);
  data.AdvanceSeconds(100);  // far longer away than ever counted
  // The time away is taken off what was counted before: 2 - 100 would be -98, but it stops at 0.
  // The 64 frames that follow then make the 1 s expected below, where an uncut count would give
  // -97.
  engine.NotifyFocus(true);
  engine.Step(kFrame);
  root->OnGameFinished(true);  // the game went with the last session: nothing recorded here
  engine.StepFrames(63, kFrame);
  engine.NotifyFocus(false);
  const tb::Json second = Posted(1);
  EXPECT_EQ(second["session"]["games"].size(), 0u);
  EXPECT_EQ(second["session"]["nb_win"], 0);
  EXPECT_EQ(second["session"]["time_no_ads"], 1);  // never below nothing: the time away is cut at 0
  EXPECT_GE(second["session"]["fps_no_ads"].get<int>(), 0);
  EXPECT_EQ(second["session"]["time_load"], 0);
  // The raw bodies are compared because Posted puts the same word in place of both keys.
  EXPECT_NE(tb::Json::parse(http->requests[0].body)["session"]["key"],
            tb::Json::parse(http->requests[1].body)["session"]["key"]);
}

// Quitting and losing the focus both end a session. Whichever comes first posts it, and the other
// must find none, or the same session would be reported twice.
TEST_F(AnalyticsManagerTest, QuittingPostsTheOpenSessionAndNothingMore) {
  engine.Step(kFrame);
  root->OnGameStarted(2);
  engine.Quit();
  ASSERT_EQ(http->requests.size(), 1u);
  const tb::Json doc = Posted(0);
  EXPECT_EQ(doc["session"]["games"][0]["status"], "START");
  EXPECT_EQ(doc["session"]["nb_start"], 1);
  engine.NotifyFocus(false);  // no session left to post
  EXPECT_EQ(http->requests.size(), 1u);
}

TEST_F(AnalyticsManagerTest, CustomEventsAreCountedOnlyFrom0To63) {
  tb::LogCapture log;
  analyticsManager->AddCustomEvent(63, 2);
  analyticsManager->AddCustomEvent(64, 1);
  analyticsManager->AddCustomEvent(-1, 1);
  // The whole map is compared, so a refused number may not leave an entry behind, not even one
  // with a count of 0. The 2 is the amount passed in, not a number of calls.
  EXPECT_EQ(analyticsManager->GetSession().events, (std::map<std::string, int>{{"custom_event_63", 2}}));
  EXPECT_EQ(log.Count(tb::LogLevel::Error, "out of bounds"), 2);
}

TEST_F(AnalyticsManagerTest, TheDocumentIsLoggedOnlyInTestBuilds) {
  root->kxConfig->activeLogs = KXLogCategories::FLRequests;
  engine.Step(kFrame);
  {
    tb::LogCapture log;
    engine.NotifyFocus(false);
    EXPECT_TRUE(log.Has(tb::LogLevel::Info, "device-key"));
  }
  // Coming back opens a second session, without which the next loss of focus would have nothing to
  // post.
  engine.NotifyFocus(true);
  engine.System<KXPlatform>().testBuild = false;
  root->kxConfig->activeLogs = KXLogCategories::None;  // what a release root forces
  tb::LogCapture log;
  engine.NotifyFocus(false);
  // Shows that the second document did go out, so its absence from the log below is not just the
  // absence of a post.
  EXPECT_EQ(http->requests.size(), 2u);
  EXPECT_FALSE(log.Has(tb::LogLevel::Info, "device-key"));
}

}  // namespace
