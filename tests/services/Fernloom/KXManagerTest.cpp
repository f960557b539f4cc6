// The kit's root: made once before the first scene and kept, a copy gone at
// once, the guarded start/finish pair, launch counting and the launch-20 event.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

using kittest::KitFixture;

class KXManagerTest : public KitFixture {};

TEST_F(KXManagerTest, BootMakesOneRootWithItsManagersThatOutlivesSceneLoads) {
  // Capturing starts before Boot because the message checked below is logged while the root is
  // being made.
  tb::LogCapture log;
  KXManager* root = Boot();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Has(tb::LogLevel::Info, "[Fernloom] KXManager : Initialize !"));
  EXPECT_NE(root->dataManager(), nullptr);
  EXPECT_NE(root->analyticsManager(), nullptr);
  EXPECT_NE(root->requestManager(), nullptr);
  EXPECT_NE(root->adsManager(), nullptr);
  EXPECT_NE(root->settingManager(), nullptr);
  ASSERT_NE(root->kxConfig, nullptr);
  // The base class and the derived class each offer access to the root, and both must lead to the
  // same object.
  EXPECT_EQ(KXManagerBase::Instance(), root);
  // The ads overlay and banner background are there, hidden until used.
  ASSERT_TRUE(root->adsManager()->iInterstitial);
  ASSERT_TRUE(root->adsManager()->iBanner);
  EXPECT_FALSE(root->adsManager()->iInterstitial->object()->activeSelf());
  EXPECT_FALSE(root->adsManager()->iBanner->object()->activeSelf());

  KXBootstrapper::ExecuteKXManager();  // a second start changes nothing
  // Loading a scene would take ordinary objects with it; the frame afterwards gives a second root
  // or data manager the chance to show up in the counts.
  ASSERT_TRUE(engine.LoadSceneNow("scene_splash"));
  engine.Step(1.0 / 60);
  EXPECT_EQ(KXManager::instance(), root);
  EXPECT_EQ(engine.FindObjectsOfType<KXManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<KXDataManager>().size(), 1u);
}

TEST_F(KXManagerTest, ACopyOfTheRootIsGoneAtOnceAndItsManagersNeverRegister) {
  KXManager* root = Boot();
  KXDataManager* data = root->dataManager();
  AdsManager* ads = root->adsManager();
  // The returned pointer already refers to a destroyed object. It may only be wrapped in a handle,
  // which then tests false, and must not be dereferenced.
  tb::SceneObject* copy = engine.Instantiate(KXBootstrapper::kRootTemplate);
  EXPECT_FALSE(tb::Handle<tb::SceneObject>(copy));  // destroyed inside its own creation
  EXPECT_EQ(KXManager::instance(), root);
  // Unchanged pointers show that the copy's managers did not replace the root's own on their way
  // out.
  EXPECT_EQ(root->dataManager(), data);
  EXPECT_EQ(root->adsManager(), ads);
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.FindObjectsOfType<KXManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<AdsManager>().size(), 1u);
}

TEST_F(KXManagerTest, OutsideTestBuildsTheLogCategoriesAndABLoggingAreOff) {
  // Must be set before Boot, because the config is adjusted during boot; the checks run without a
  // single frame.
  engine.System<KXPlatform>().testBuild = false;
  KXManager* root = Boot();
  EXPECT_EQ(root->kxConfig->activeLogs, KXLogCategories::None);
  EXPECT_FALSE(root->kxConfig->ABDebugLog);
}

TEST_F(KXManagerTest, EachLaunchCountsOnceInTheRootsStart) {
  KXManager* root = Boot();
  // Making the root does not count as a launch. The first frame runs Start and raises the count to
  // 1, and later frames leave it there.
  EXPECT_EQ(root->GetPlayerLaunchCount(), 0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(root->GetPlayerLaunchCount(), 1);
  EXPECT_TRUE(root->IsFirstTimeAppLaunched());
  EXPECT_EQ(tb::Prefs::GetInt("KX_PLAYER_LAUNCH_COUNT1"), 1);
  engine.StepFrames(3, 1.0 / 60);
  EXPECT_EQ(root->GetPlayerLaunchCount(), 1);
}

// The launch number to simulate, whether the attribution service is up before the root's Start,
// and whether the event is expected.
struct LaunchCase {
  int launch;
  bool initBeforeStart;
  bool sent;
};

class LaunchMilestoneTest : public KitFixture, public ::testing::WithParamInterface<LaunchCase> {};

// Covers both orders of events. If the service is up first, Start sends the event itself;
// otherwise the event waits and Init sends it.
TEST_P(LaunchMilestoneTest, TheTwentiethLaunchSendsItsEventOnceTheAttributionIsUp) {
  const LaunchCase c = GetParam();
  // Start adds one to the stored count, so a run meant as launch 20 begins with 19 in the store.
  ADataManager::SetInt(KXDataManager::PLAYER_LAUNCH_COUNT, c.launch - 1);
  Boot();
  if (c.initBeforeStart) mmp->init = true;
  engine.Step(1.0 / 60);
  if (!c.initBeforeStart) {
    EXPECT_TRUE(mmp->sent.empty());
    mmp->Init();
  }
  // Counts by name, so a duplicate fails the test while other events do not disturb it.
  const int launches = static_cast<int>(std::count(mmp->sent.begin(), mmp->sent.end(), "20_game_launch"));
  EXPECT_EQ(launches, c.sent ? 1 : 0);
}

// Launches 19 and 21 sit on both sides of the milestone: the event belongs to exactly the
// twentieth launch, not to any launch from there on.
INSTANTIATE_TEST_SUITE_P(Launches, LaunchMilestoneTest,
                         ::testing::Values(LaunchCase{19, false, false}, LaunchCase{20, false, true},
                                           LaunchCase{20, true, true}, LaunchCase{21, false, false}));

TEST_F(KXManagerTest, AGameStartsOnceAndFinishesOnlyWhenStarted) {
  KXManager* root = Boot();
  engine.Step(1.0 / 60);
  KXDataManager* data = root->dataManager();

  // Without a game in progress the call must do nothing, not even log an end.
  root->OnGameFinished(true);  // nothing started
  EXPECT_TRUE(analytics->events.empty());

  root->OnGameStarted(4);
  // The second start neither changes the level from 4 nor raises the game count to 2.
  root->OnGameStarted(9);  // ignored: a game is in progress
  EXPECT_TRUE(root->HasGameStarted());
  EXPECT_EQ(root->currentLevel(), 4);
  EXPECT_EQ(data->GetPlayerGameCount(), 1);

  root->OnGameFinished(false, 12.5f);
  EXPECT_FALSE(root->HasGameStarted());
  EXPECT_EQ(analytics->Names(), std::vector<std::string>{"kx_level_finished"});
  // The first finish closed the game, so this one is ignored and the event count stays at 1.
  root->OnGameFinished(true);
  EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(KXManagerTest, TheSplashWritesTheIntervalAndTheRewardedOverride) {
  KXManager* root = Boot();
  // The calls go through the base class, which passes the interval to the config and the override
  // to the ads manager. The override crosses between two separate enums, so their values must keep
  // matching meanings.
  KXManagerBase::Instance()->set_InterstitialInterval(30);
  KXManagerBase::Instance()->set_rewardedResetDelayOverride(KXManagerBase::BooleanOverride::True);
  EXPECT_EQ(root->kxConfig->InterstitialInterval, 30);
  EXPECT_EQ(root->adsManager()->rewardedResetDelayOverride, AdsManager::BooleanOverride::True);
}

}  // namespace
