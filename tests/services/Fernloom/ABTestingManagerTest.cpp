/*
 * Checks how a player is given an A/B sample, how that sample is stored and how questions about it
 * are answered. Sample names carry the configured version as a prefix and begin with a control,
 * and a random number from 0 to 1 picks one of them. The fixture writes the configuration, builds
 * the kit root and then activates it with the manager attached. From there the tests seed or read
 * the saved player sample, and some add a second manager to the same object to act as a later run,
 * because a manager keeps its first answer.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "foundation/RandomGenerator.h"
#include "services/Fernloom/ABTestingManager.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "tests/services/Fernloom/KitContentSupport.h"

namespace {

// Three samples split the range at 1/3 and 2/3, so 0.3333 still gives the first and 0.3334 the
// second. The random number may be exactly 1, which must give the last sample instead of an index
// past the end; an empty list gives an empty text.
TEST(ABTestingManagerDraw, EveryDrawLandsOnASample) {
  const std::vector<std::string> three{"1-control", "1-red", "1-blue"};
  struct Case {
    std::vector<std::string> samples;
    float r;
    std::string expected;
  };
  const Case cases[] = {
      {three, 0.0f, "1-control"},
      {three, 0.3333f, "1-control"},
      {three, 0.3334f, "1-red"},
      {three, 0.6667f, "1-blue"},
      {three, 0.9999f, "1-blue"},
      {three, 1.0f, "1-blue"},
      {{"1-control"}, 1.0f, "1-control"},
      {{}, 0.5f, ""},
      {{}, 1.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(ABTestingManager::ChooseSample(c.samples, c.r), c.expected);
  }
}

class ABTestingManagerTest : public ::testing::Test {
 protected:
  // The configuration and the test-build flag are set before SetActive(true), so they are in place
  // when the manager starts. May be called once per test, as ab remembers a single manager.
  ABTestingManager& Make(std::vector<std::string> variants, std::uint32_t version = 1, bool testBuild = true) {
    config->ABSamples = std::move(variants);
    config->ABVersion = version;
    tb::SceneObject* root = kittest::KitEnvironment::MakeRoot(config);
    engine.System<KXPlatform>().testBuild = testBuild;
    ab = root->AddComponent<ABTestingManager>();
    root->SetActive(true);
    return *ab;
  }

  // Must stay above engine, which is constructed from its content; members are built in order of
  // declaration and destroyed in reverse.
  kittest::KitEnvironment env;
  tb::testing::CheckedEngine engine{tb::EngineConfig{env.content()}};
  std::shared_ptr<KXConfig> config = std::make_shared<KXConfig>();
  ABTestingManager* ab = nullptr;
};

// Two variants make three samples because the control is added in front, hence the share of 1/3.
TEST_F(ABTestingManagerTest, NamesAreVersionedAndTrimmedAfterTheControl) {
  ABTestingManager& m = Make({" red", "blue  "}, 3);
  EXPECT_EQ(m.GetABSamples(), (std::vector<std::string>{"3-control", "3-red", "3-blue"}));
  EXPECT_FLOAT_EQ(m.GetABPercent(), 1.0f / 3.0f);
  EXPECT_EQ(m.ConvertSample(" x ", true), "x");
}

TEST_F(ABTestingManagerTest, WithoutVariantsTheEmptySampleIsStoredForGood) {
  EXPECT_EQ(Make({}).GetPlayerSample(), "");
  // The empty text is stored under a key, which is how "drawn, and got nothing" differs from "not
  // drawn yet". Variants added later therefore do not trigger a new draw.
  EXPECT_TRUE(ADataManager::HasKey(KXDataManager::AB_PLAYER_SAMPLE));
  config->ABSamples = {"red"};  // a later version brings variants
  ABTestingManager* later = ab->object()->AddComponent<ABTestingManager>();
  EXPECT_EQ(later->GetPlayerSample(), "");
}

TEST_F(ABTestingManagerTest, EachOfThreeSamplesIsDrawnAboutAThirdOfTheTime) {
  ABTestingManager& m = Make({"red", "blue"});
  RandomGenerator::Instance().Seed(7);
  std::map<std::string, int> counts;
  for (int i = 0; i < 3000; ++i) {
    // Clears the sample before each draw, so that no draw can be answered by the one before it.
    m.SetSample(std::nullopt);
    m.GenerateSample();
    ++counts[m.GetSample()];
  }
  ASSERT_EQ(counts.size(), 3u);
  // The seed makes the run repeatable. The standard deviation of each count is about 26, so the
  // margin of 100 is wide for a fair draw yet catches a skewed one.
  for (const auto& [sample, n] : counts) EXPECT_NEAR(n, 1000, 100) << sample;
}

// With version 2 the question about "red" means "2-red", so the stored "1-red" does not match,
// although it is still returned as it is.
TEST_F(ABTestingManagerTest, AStoredSampleOfAnOlderVersionMatchesNothing) {
  ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, "1-red");
  ABTestingManager& m = Make({"red"}, 2);
  EXPECT_EQ(m.GetPlayerSample(), "1-red");
  EXPECT_FALSE(m.IsPlayerSample("red"));
  EXPECT_FALSE(m.IsPlayerSampleContains("red"));
}

TEST_F(ABTestingManagerTest, AnswersAreKeptForTheRun) {
  ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, "1-red");
  ABTestingManager& m = Make({"red", "blue"});
  EXPECT_TRUE(m.IsPlayerSample("red"));
  EXPECT_TRUE(m.IsPlayerSampleContains("re"));
  m.SetSample("1-blue");  // the debug chooser: takes effect next run
  EXPECT_TRUE(m.IsPlayerSample("red"));
  EXPECT_FALSE(m.IsPlayerSample("blue"));
}

TEST_F(ABTestingManagerTest, AForcedSampleCountsInTestBuildsOnly) {
  config->ABForcedSample = "blue";
  ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, "1-red");
  EXPECT_EQ(Make({"red", "blue"}, 1, true).GetPlayerSample(), "1-blue");
  EXPECT_EQ(ab->GetSample(), "1-red");
  // A second manager is needed because the first keeps its forced answer. The flag is cleared
  // after the component is added but before the question, which is when it must count.
  ABTestingManager* release = ab->object()->AddComponent<ABTestingManager>();
  engine.System<KXPlatform>().testBuild = false;
  EXPECT_EQ(release->GetPlayerSample(), "1-red");
}

TEST_F(ABTestingManagerTest, TheFirstFrameLogsTheSampleWhenAsked) {
  ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, "1-red");
  Make({"red"});
  tb::LogCapture log;
  engine.Step(1.0 / 64);
  EXPECT_TRUE(log.Has(tb::LogLevel::Info, "[AB Testing] : 1-red"));
}

}  // namespace
