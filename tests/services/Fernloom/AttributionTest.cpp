/*
 * Drives the kit's attribution, app event and analytics collection managers against fake SDKs that
 * record calls and hold back their callbacks. A test changes the settings or the config first,
 * then makes the root with BootKit, and calls Init on the MMP manager when events are to flow.
 * What is reported before Init has to wait for it. The fakes belong to the engine's platform and
 * outlive a root, so tests that make several roots clear the recorded events and the stored data
 * in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/Time.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/FBManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/MmpManager.h"
#include "services/Fernloom/TenjinManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

// Keeps each call in order for the tests to compare. The deep link callback is stored and not run,
// so a test decides when an answer comes, what it holds and how often.
class RecordingAttribution : public IAttributionSdk {
 public:
  bool GetInstance(const std::string& key) override {
    keys.push_back(key);
    return true;
  }
  void SetCustomerUserId(const std::string& id) override { userId = id; }
  void Connect() override { ++connects; }
  void GetDeeplink(std::function<void(const DeepLink&)> done) override { deepLink = std::move(done); }
  void SubscribeMediationImpressions() override { ++subscriptions; }
  void SendEvent(const std::string& name) override { events.push_back(name); }
  // Both answers go into one list, so a test sees their order and number as well as the last one.
  void OptIn() override { consent.push_back(true); }
  void OptOut() override { consent.push_back(false); }

  std::vector<std::string> keys, events;
  std::string userId;
  int connects = 0, subscriptions = 0;
  std::function<void(const DeepLink&)> deepLink;
  std::vector<bool> consent;
};

// Neither callback runs by itself. A test sets initialized and then calls onDone, which lets it
// play a start that worked or one that failed.
class ScriptedAppEvents : public IAppEventsSdk {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> done, std::function<void(bool)> visibility) override {
    ++inits;
    onDone = std::move(done);
    onVisibility = std::move(visibility);
  }
  void ActivateApp() override { ++activations; }

  bool initialized = false;
  int inits = 0, activations = 0;
  std::function<void()> onDone;
  std::function<void(bool)> onVisibility;
};

class AttributionTest : public kittest::KitFixture {
 protected:
  AttributionTest() {
    auto sdk = std::make_unique<RecordingAttribution>();
    // The pointer is taken before the move, which leaves sdk empty. The platform owns the object
    // from then on, and the pointer holds as long as the platform keeps it.
    attribution = sdk.get();
    engine.System<KXPlatform>().attribution = std::move(sdk);
    auto events = std::make_unique<ScriptedAppEvents>();
    appEvents = events.get();
    engine.System<KXPlatform>().appEvents = std::move(events);
    engine.System<KXPlatform>().settings.Set(TenjinManager::kApiKeySetting, "TESTKEY");
  }
  // The configuration every root of this engine is made with.
  KXConfig& Config() { return *engine.System<tb::AssetCache<KXConfig>>().Load(KXConfig::kAssetPath); }
  // The kit's root from its template, with its own attribution managers.
  KXManager& BootKit() {
    // Makes the root without stepping a frame, so a test can still choose whether Init or the
    // first frame comes first.
    KXBootstrapper::ExecuteKXManager();
    root = KXManager::instance();
    EXPECT_TRUE(root);
    return *root;
  }
  MmpManager& Mmp() { return *dynamic_cast<MmpManager*>(root->mmpManager()); }
  TenjinManager& Tenjin() { return *Mmp().tenjinManager.Get(); }

  KXManager* root = nullptr;
  RecordingAttribution* attribution = nullptr;
  ScriptedAppEvents* appEvents = nullptr;
};

// Wins at levels 5 and 7 are milestones, those at 4 and 6 are not. In the fourth case level 5 is
// won before Init and again after it: the first win is sent at Init, the second finds it already
// sent, and just level 7 is added.
TEST_F(AttributionTest, MilestonesWaitForTheAttributionManagersThenGoOutOnce) {
  struct Case {
    const char* name;
    std::vector<int> winsBeforeInit, winsAfterInit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"before init", {5}, {}, {"5_level_reached"}},
      {"after init", {}, {5}, {"5_level_reached"}},
      {"twice before init", {5, 5}, {}, {"5_level_reached"}},
      {"before and again after", {5}, {5, 7}, {"5_level_reached", "7_level_reached"}},
      {"no milestone", {4}, {6}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks of sent events are stored data. Left in place, the mark from the first case would
    // keep the second from sending 5_level_reached at all.
    ADataManager::DeleteAll(true);
    attribution->events.clear();
    // The old root has to go before BootKit makes the next one. On the first pass there is none
    // yet.
    if (root) engine.DestroyImmediate(root->object());
    BootKit();
    engine.Step(1.0 / 64);
    KXDataManager& data = *root->dataManager();
    for (int level : c.winsBeforeInit) data.IncrementLevelPlayed(level, true);
    EXPECT_TRUE(attribution->events.empty());
    // The mark is set when the event goes out, not when the level is won, so a milestone still
    // waiting for Init does not count as sent.
    EXPECT_FALSE(data.IsMmpEventSent("5_level_reached"));
    Mmp().Init();
    for (int level : c.winsAfterInit) data.IncrementLevelPlayed(level, true);
    EXPECT_EQ(attribution->events, c.expected);
    for (const std::string& name : c.expected) EXPECT_TRUE(data.IsMmpEventSent(name)) << name;
  }
}

// The launch under test adds one to the stored count: 19 becomes 20 and is reported, 18 becomes 19
// and 20 becomes 21, and neither of those is. The first two cases differ just in whether Init or
// the first frame comes first, and must both send exactly one event.
TEST_F(AttributionTest, TheTwentiethLaunchIsReportedWhicheverComesFirst) {
  struct Case {
    int launchesBefore;
    bool initBeforeStart;
    int sent;
  };
  const Case cases[] = {{19, false, 1}, {19, true, 1}, {18, false, 0}, {20, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.launchesBefore << (c.initBeforeStart ? " init first" : " start first"));
    ADataManager::DeleteAll(true);
    // Has to stand between DeleteAll, which would wipe the count, and BootKit, whose root counts
    // on from it.
    ADataManager::SetInt(KXDataManager::PLAYER_LAUNCH_COUNT, c.launchesBefore);
    attribution->events.clear();
    if (root) engine.DestroyImmediate(root->object());
    BootKit();
    if (c.initBeforeStart) Mmp().Init();
    engine.Step(1.0 / 64);
    if (!c.initBeforeStart) Mmp().Init();
    EXPECT_EQ(std::count(attribution->events.begin(), attribution->events.end(), "20_game_launch"), c.sent);
  }
}

TEST_F(AttributionTest, TenjinStartsSilentAndSubscribesOnceAcrossReturns) {
  BootKit();
  engine.NotifyFocus(true);  // its object is still inactive
  EXPECT_EQ(attribution->connects, 0);
  Mmp().Init();
  EXPECT_TRUE(Tenjin().object()->activeSelf());
  EXPECT_EQ(attribution->keys, std::vector<std::string>{"TESTKEY"});
  EXPECT_EQ(attribution->userId, "device-key");
  engine.NotifyFocus(false);
  engine.NotifyFocus(true);
  engine.NotifyFocus(true);
  // One connect comes from Init and one from each of the two gains of focus, though the second had
  // no loss before it. Losing the focus connects nothing, and the subscription and the instance
  // are not made again.
  EXPECT_EQ(attribution->connects, 3);
  EXPECT_EQ(attribution->subscriptions, 1);
  EXPECT_EQ(attribution->keys.size(), 1u);
  Mmp().SetConsent(false);
  EXPECT_EQ(attribution->consent, std::vector<bool>{false});
}

TEST_F(AttributionTest, DeepLinkFlagsAreTrueOnlyForTrueInAnyCase) {
  BootKit();
  Mmp().Init();
  attribution->deepLink({{"clicked_tenjin_link", "TRUE"}, {"is_first_session", "yes"}, {"campaign_name", "c"}});
  TenjinData d = Mmp().tenjinData();
  EXPECT_TRUE(d.is_init);
  EXPECT_TRUE(d.clicked_tenjin_link);
  EXPECT_FALSE(d.is_first_session);
  EXPECT_EQ(d.campaign_name, "c");
  attribution->deepLink({{"ad_network", "n"}});  // absent keys keep what they had
  // d is a copy, so it has to be fetched again to show what the second answer changed.
  d = Mmp().tenjinData();
  EXPECT_EQ(d.campaign_name, "c");
  EXPECT_EQ(d.ad_network, "n");
  EXPECT_TRUE(d.clicked_tenjin_link);
}

TEST_F(AttributionTest, WithoutTenjinInitStillRaisesTheEventAndEventsGoNowhere) {
  // Set before BootKit, since the root is made with this configuration.
  Config().MmpTenjin = false;
  BootKit();
  int raised = 0;
  // The event has to be raised even with no attribution manager to start, or whoever waits for it
  // would wait for good.
  Mmp().AddOnMmpsInit([&] { ++raised; });
  Mmp().Init();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Mmp().IsInit());
  Mmp().SendEvent("x");
  EXPECT_TRUE(attribution->events.empty());
  EXPECT_FALSE(Tenjin().object()->activeSelf());
}

TEST_F(AttributionTest, WithoutAnApiKeyNoInstanceIsMadeAndEventsAreDropped) {
  engine.System<KXPlatform>().settings.Set(TenjinManager::kApiKeySetting, "");
  BootKit();
  tb::LogCapture log;
  Mmp().Init();
  Mmp().SendEvent("x");
  EXPECT_TRUE(attribution->keys.empty());
  EXPECT_TRUE(attribution->events.empty());
  engine.NotifyFocus(true);
  // The capture began before Init, so this covers Init, the event and the return to the
  // foreground: together they warn once, not each time.
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "[Fernloom][CONFIG][Tenjin]"), 1);
}

// The pairs mark both ends of each range, for example 5 and 9 for code 2, with 4 and 10 just
// outside. Reward codes are multiples of 8 and the others stay within 0 to 7, so even a sum tells
// both apart: 10 interstitials and 3 rewards give 3 + 24 = 27.
TEST(TenjinBuckets, CountersMapToTheirCodes) {
  const std::pair<int, int> inters[] = {{0, 0},  {-1, 0}, {1, 1},  {4, 1},  {5, 2},  {9, 2},  {10, 3}, {14, 3},
                                        {15, 4}, {19, 4}, {20, 5}, {24, 5}, {25, 6}, {49, 6}, {50, 7}};
  for (auto [n, code] : inters) EXPECT_EQ(TenjinManager::GetInters(n), code) << n;
  const std::pair<int, int> rewards[] = {{0, 0},  {1, 8},   {2, 16},  {3, 24},  {4, 24},  {5, 32},
                                         {9, 32}, {10, 40}, {14, 40}, {15, 48}, {19, 48}, {20, 56}};
  for (auto [n, code] : rewards) EXPECT_EQ(TenjinManager::GetRewards(n), code) << n;
}

TEST_F(AttributionTest, AppEventsNeedAnAppIdAndTheirVisibilityIsOnePauseAmongOthers) {
  tb::LogCapture log;
  BootKit();
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "[Fernloom][CONFIG][Facebook] not init"), 1);
  EXPECT_EQ(appEvents->inits, 0);
  engine.DestroyImmediate(root->object());

  Config().FbAppId = "app";
  BootKit();
  ASSERT_EQ(appEvents->inits, 1);
  // Set before onDone runs, because the manager then asks IsInitialized whether to activate the
  // app. The next test leaves it false and gets a warning instead.
  appEvents->initialized = true;
  appEvents->onDone();
  EXPECT_EQ(appEvents->activations, 1);

  // A scale of 2 and not 1 shows that lifting the last pause brings back the scale that was set,
  // not a fixed 1.
  tb::Time::SetTimeScale(2);
  tb::Time::Pause("settings");
  appEvents->onVisibility(false);
  appEvents->onVisibility(true);
  EXPECT_EQ(tb::Time::timeScale(), 0) << "shown again must not lift the settings pause";
  tb::Time::Resume("settings");
  EXPECT_EQ(tb::Time::timeScale(), 2);
  appEvents->onVisibility(false);
  EXPECT_EQ(tb::Time::timeScale(), 0);
  appEvents->onVisibility(true);
  EXPECT_EQ(tb::Time::timeScale(), 2);
  // Leaves the manager's own pause open when the root goes. If it stayed behind, the time scale
  // would remain 0 with nobody left to lift it.
  appEvents->onVisibility(false);
  engine.DestroyImmediate(root->object());  // a gone manager holds no pause
  EXPECT_EQ(tb::Time::timeScale(), 2);
}

TEST_F(AttributionTest, AFailedAppEventsStartIsLogged) {
  Config().FbAppId = "app";
  BootKit();
  tb::LogCapture log;
  appEvents->onDone();
  EXPECT_EQ(appEvents->activations, 0);
  EXPECT_TRUE(log.Has(tb::LogLevel::Warning, "Failed to Initialize the Facebook SDK"));
}

// Holds back the end of the dependency check, so a test can look at the state before and after it.
class RecordingCollection : public kittest::RecordingAppAnalytics {
 public:
  void CheckAndFixDependencies(std::function<void()> done) override { pending = std::move(done); }
  void SetAnalyticsCollectionEnabled(bool on) override { enabled = on; }
  std::function<void()> pending;
  bool enabled = false;
};

TEST_F(AttributionTest, AnalyticsCollectionStartsOnceTheDependencyCheckEnds) {
  auto sdk = std::make_unique<RecordingCollection>();
  RecordingCollection* collection = sdk.get();
  engine.System<KXPlatform>().appAnalytics = std::move(sdk);
  BootKit();
  engine.Step(1.0 / 64);
  // ASSERT, because calling an empty std::function below would throw.
  ASSERT_TRUE(collection->pending);
  EXPECT_FALSE(collection->enabled);
  collection->pending();
  EXPECT_TRUE(collection->enabled);
}

}  // namespace
