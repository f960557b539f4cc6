// The kit's preference data: stored key names and types, defaults of a fresh
// install, the first-run time, and the milestone rule.
#include <gtest/gtest.h>

#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/I18nManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "tests/services/Fernloom/KitTestSupport.h"

namespace {

// Boots the kit before each test body but steps no frame, so work done in the managers' Start has
// not happened yet and the launch count is still 0. Both pointers are borrowed from the booted
// kit.
class KXDataManagerTest : public kittest::KitFixture {
 protected:
  KXDataManagerTest() {
    root = Boot();
    dm = root->dataManager();
  }
  KXManager* root = nullptr;
  KXDataManager* dm = nullptr;
};

TEST_F(KXDataManagerTest, AFreshInstallReadsTheDefaultsAndWritesTheFirstRunTimeOnce) {
  EXPECT_EQ(dm->GetPlayerLaunchCount(), 0);
  EXPECT_EQ(dm->GetPlayerGameCount(), 0);
  EXPECT_EQ(dm->GetInterstitialsNb(), 0);
  EXPECT_EQ(dm->GetRewardedsNb(), 0);
  EXPECT_EQ(dm->GetPlayerSample(), "");
  // The settings window's version line draws the sample as the kit is made: "" without variants.
  EXPECT_TRUE(dm->HasPlayerSample());
  // The language manager stores the device's language on the first start.
  EXPECT_EQ(dm->GetLanguage(), I18nManager::CodeOf(DeviceSystemLanguage()));
  // Removes the code stored at boot so that the built-in default can be seen. Reading that default
  // must not store it, which is why HasLanguage is false afterwards.
  ADataManager::DeleteKey(KXDataManager::LANGUAGE);
  EXPECT_EQ(dm->GetLanguage(), "EN");
  EXPECT_FALSE(dm->HasLanguage());
  EXPECT_TRUE(dm->GetDuskfenRevenue().empty());
  EXPECT_FALSE(dm->GetDebugWindowOpened());
  EXPECT_EQ(dm->GetAdvertisingId(), "");

  const int first = tb::Prefs::GetInt("TIMESTAMP1");
  // Equal because the fixture's clock stands still until the test moves it. After 90 seconds the
  // difference is (first + 90) - first = 90.
  EXPECT_EQ(first, KXDataManager::GetTimestamp());
  EXPECT_EQ(first, 1704067200);  // the fixture's clock: 2024-01-01 UTC
  data.AdvanceSeconds(90);
  EXPECT_EQ(dm->GetDiffTimestamp(), 90);
  root->object()->AddComponent<KXDataManager>();  // a later creation keeps the first time
  EXPECT_EQ(tb::Prefs::GetInt("TIMESTAMP1"), first);
}

// Setters take the bare name and the store holds it with "1" appended, so LANGUAGE becomes
// LANGUAGE1. Reading through tb::Prefs bypasses the kit's accessors and pins the names that
// existing installs hold; changing one would lose players' data.
TEST_F(KXDataManagerTest, EveryKeyIsStoredWithTheVersionSuffixAndItsType) {
  dm->SetPlayerLaunchCount(3);
  dm->SetPlayerSample("1_b");
  dm->SetLanguage("FR");
  dm->SetDebugWindowOpened(true);
  // The event name becomes part of the key: "MMP_EVENT_" + "5_level_reached" + "1". Like the other
  // flags it is stored as the integer 1.
  dm->SetMmpEventSent("5_level_reached", true);
  EXPECT_EQ(tb::Prefs::GetInt("KX_PLAYER_LAUNCH_COUNT1"), 3);
  EXPECT_EQ(tb::Prefs::GetString("KX_PLAYER_SAMPLE1"), "1_b");
  EXPECT_EQ(tb::Prefs::GetString("LANGUAGE1"), "FR");
  EXPECT_EQ(tb::Prefs::GetInt("DEBUG_OPENED1"), 1);
  EXPECT_EQ(tb::Prefs::GetInt("MMP_EVENT_5_level_reached1"), 1);
  ADataManager::SetFloat("SOME_FLOAT", 2.5f);
  EXPECT_EQ(tb::Prefs::GetFloat("SOME_FLOAT1"), 2.5f);
  dm->DeletePlayerSample();
  EXPECT_FALSE(tb::Prefs::Has("KX_PLAYER_SAMPLE1"));
  // The argument decides whether the language goes too: false spares it, true removes it with the
  // rest.
  ADataManager::DeleteAll(false);
  EXPECT_TRUE(ADataManager::HasKey(KXDataManager::LANGUAGE));
  ADataManager::DeleteAll(true);
  EXPECT_FALSE(ADataManager::HasKey(KXDataManager::LANGUAGE));
}

TEST_F(KXDataManagerTest, TheStoreIsWrittenWhenTheAppLeavesTheForegroundOrQuits) {
  const auto file = data.folder() / "prefs.json";
  dm->SetPlayerGameCount(7);
  // Setting a value changes memory only; the file first appears when the app is paused.
  EXPECT_FALSE(std::filesystem::exists(file));
  engine.NotifyPause(true);
  ASSERT_TRUE(std::filesystem::exists(file));
  dm->SetPlayerGameCount(8);
  engine.Quit();
  // Drops the values in memory, so the 8 below has to come from the file. A 7 there would mean
  // that quitting did not write.
  tb::Prefs::Unload();
  EXPECT_EQ(tb::Prefs::GetInt("KX_PLAYER_GAME_COUNT1"), 8);
}

// When stored is false the key is absent and value is unused; read is the answer expected with a
// default of true.
struct BoolCase {
  const char* what;
  bool stored;
  int value;
  bool read;
};

// Only a stored 1 is true. The default is true here so that the "2" row shows a real false and not
// a fall back to the default.
TEST_F(KXDataManagerTest, ABooleanIsTrueOnlyForAStoredOne) {
  const BoolCase cases[] = {
      {"absent", false, 0, true}, {"0", true, 0, false}, {"1", true, 1, true}, {"2", true, 2, false}};
  for (const BoolCase& c : cases) {
    SCOPED_TRACE(c.what);
    ADataManager::DeleteKey("FLAG");
    if (c.stored) ADataManager::SetInt("FLAG", c.value);
    EXPECT_EQ(ADataManager::GetBool("FLAG", true), c.read);
  }
}

TEST_F(KXDataManagerTest, TheRevenueMapKeepsItsDoublesExactly) {
  // The sum and the 1/3 below have no short decimal form, so they come back equal only if the text
  // keeps enough digits. A map that rounded would drift as revenue is added up.
  const double third = 0.00004 + 0.00004;
  dm->SetDuskfenRevenue({{"INTERSTITIALnetFR", third}, {"BANNERnetUS", 1.0 / 3.0}});
  EXPECT_EQ(tb::Prefs::GetString("DUSKFEN_REVENUE1").front(), '{');
  // The unload that follows discards memory, so without this save the map would be lost.
  ASSERT_TRUE(ADataManager::ForceSave());
  tb::Prefs::Unload();  // through the file, as a later launch reads it
  const auto back = dm->GetDuskfenRevenue();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.at("INTERSTITIALnetFR"), third);
  EXPECT_EQ(back.at("BANNERnetUS"), 1.0 / 3.0);
  ADataManager::SetString(KXDataManager::DUSKFEN_REVENUE, "[1,");  // broken: read as empty
  EXPECT_TRUE(dm->GetDuskfenRevenue().empty());
}

TEST_F(KXDataManagerTest, InterstitialAndRewardedMilestonesAreSentOnceEach) {
  mmp->init = true;
  // Eleven calls pass the milestone of 10 and go one beyond, which shows that the event goes out
  // on reaching 10 and is not repeated at 11.
  for (int i = 0; i < 11; ++i) dm->IncrementInterstitialsNb();
  for (int i = 0; i < 2; ++i) dm->IncrementRewardedsNb();
  EXPECT_EQ(mmp->sent, (std::vector<std::string>{"10_interstitials_watched", "2_rewardeds_watched"}));
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"kx_10_interstitials_watched", "kx_2_rewardeds_watched"}));
  EXPECT_TRUE(dm->IsMmpEventSent("10_interstitials_watched"));
  EXPECT_EQ(dm->GetInterstitialsNb(), 11);
}

// One finished game, with the events that it alone should add to the two services.
struct LevelCase {
  int level;
  bool win;
  std::vector<std::string> mmp;
  std::vector<std::string> analytics;
};

// Rows depend on their order, because the record of sent milestones is kept between them. Level 4
// is no milestone, a lost 5 does not count, the first won 5 sends the event, and the second finds
// it already sent.
TEST_F(KXDataManagerTest, AWonMilestoneLevelIsSentOnceAndEveryGameLogsItsEnd) {
  mmp->init = true;
  const LevelCase cases[] = {
      {4, true, {}, {"kx_level_finished"}},
      {5, false, {}, {"kx_level_finished"}},
      {5, true, {"5_level_reached"}, {"kx_5_level_reached", "kx_level_finished"}},
      {5, true, {}, {"kx_level_finished"}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.win ? " won" : " lost"));
    // Clears what the fakes recorded but not the stored sent flags, so each row sees its own
    // events alone.
    mmp->sent.clear();
    analytics->events.clear();
    dm->IncrementLevelPlayed(c.level, c.win);
    EXPECT_EQ(mmp->sent, c.mmp);
    EXPECT_EQ(analytics->Names(), c.analytics);
  }
}

TEST_F(KXDataManagerTest, AMilestoneBeforeTheAttributionIsUpWaitsAndIsSentOnInit) {
  dm->IncrementLevelPlayed(3, true);
  dm->IncrementLevelPlayed(3, true);  // the same milestone waits once
  EXPECT_TRUE(mmp->sent.empty());
  // A waiting milestone is not yet marked as sent. Marking it early would lose the event if the
  // service never came up.
  EXPECT_FALSE(dm->IsMmpEventSent("3_level_reached"));
  EXPECT_EQ(dm->pendingMilestones(), std::vector<std::string>{"3_level_reached"});
  mmp->Init();
  EXPECT_EQ(mmp->sent, std::vector<std::string>{"3_level_reached"});
  EXPECT_TRUE(dm->IsMmpEventSent("3_level_reached"));
  EXPECT_TRUE(dm->pendingMilestones().empty());
  // The milestone has now been sent from the queue, so another win at level 3 must leave the count
  // at 1.
  dm->IncrementLevelPlayed(3, true);
  EXPECT_EQ(mmp->sent.size(), 1u);
}

}  // namespace
