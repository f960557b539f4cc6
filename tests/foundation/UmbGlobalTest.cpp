/*
 * Pins UmbGlobal's text, chance, angle, level and path helpers to exact results, mostly through
 * tables of inputs and expected outputs run in one loop. Tests that draw random numbers construct
 * a tb::Engine first, because the stream belongs to it, and then seed it so that the draws repeat
 * from run to run. The rest call static functions and need no engine. The last test redirects the
 * data folder through a static call and has to undo that itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"

namespace {

TEST(UmbGlobalTest, MoneyTexts) {
  struct Case {
    float money;
    const char* text;
    const char* rate;
  };
  // Below 1000 the amount is cut towards zero, 12.7 to 12 and -5.9 to -5, while the rate keeps one
  // decimal. From 1000 on both texts agree: 1234567 gives 1.2M. A large negative amount gets no
  // suffix: the first text stops at the lowest 32-bit integer, and the rate shows
  // -999,999,995,904.0 because that is the float nearest to -1e12.
  for (const Case c : {
           Case{0, "0", "0.0"},
           {12.7f, "12", "12.7"},
           {1.2f, "1", "1.2"},
           {-5.9f, "-5", "-5.9"},
           {999.9f, "999", "999.9"},
           {1000, "1.0K", "1.0K"},
           {1500, "1.5K", "1.5K"},
           {999000, "999.0K", "999.0K"},
           {999500, "1.0M", "1.0M"},  // a step value above 999 moves on to the next suffix
           {1234567, "1.2M", "1.2M"},
           {2e9f, "2.0B", "2.0B"},
           {1e24f, "1.0G", "1.0G"},
           {1e27f, "1,000.0G", "1,000.0G"},  // G is final
           {-1e12f, "-2147483648", "-999,999,995,904.0"},
       }) {
    EXPECT_EQ(UmbGlobal::MoneyToString(c.money), c.text) << c.money;
    EXPECT_EQ(UmbGlobal::MoneyRateToString(c.money), c.rate) << c.money;
  }
  // Converting NaN to an integer is undefined in C++, so the 0 has to come from a case of its own.
  EXPECT_EQ(UmbGlobal::MoneyToString(NAN), "0");
}

TEST(UmbGlobalTest, PercentWeightTimeAndLevelTexts) {
  // Digits are cut, not rounded: 45.6 without decimals is 45, and -1.9 is -1. The second argument
  // is held to 0 to 2 decimals, so 5 acts as 2 and -1 as 0.
  EXPECT_EQ(UmbGlobal::NumberToPercent(0.456f, 0), "45 %");
  EXPECT_EQ(UmbGlobal::NumberToPercent(0.456f, 1), "45.6 %");
  EXPECT_EQ(UmbGlobal::NumberToPercent(1.0f, 2), "100.00 %");
  EXPECT_EQ(UmbGlobal::NumberToPercent(0.5f, 5), "50.00 %");
  EXPECT_EQ(UmbGlobal::NumberToPercent(-0.019f, -1), "-1 %");

  struct Weight {
    float weight;
    const char* text;
  };
  // The unit changes at 100000 lb, which is 45.36 t and is cut to 45. 400000000 lb is about 181437
  // t, hence 181 kt. A weight too large for a 32-bit integer stops at 2147483647.
  for (const Weight c :
       {Weight{0, "0 lb"}, {99999, "99999 lb"}, {100000, "45 t"}, {400000000, "181 kt"}, {3e38f, "2147483647 kt"}}) {
    EXPECT_EQ(UmbGlobal::WeightToString(c.weight), c.text) << c.weight;
  }

  struct Time {
    float seconds;
    const char* text;
  };
  // Fractions of a second are dropped, and 3725 splits into 1 x 3600 + 2 x 60 + 5. Hours run past
  // 24 and past two digits; negative time and NaN read as zero.
  for (const Time c : {Time{0, "00:00:00"},
                       {59.9f, "00:00:59"},
                       {75, "00:01:15"},
                       {3725, "01:02:05"},
                       {360000, "100:00:00"},
                       {-5, "00:00:00"},
                       {NAN, "00:00:00"}}) {
    EXPECT_EQ(UmbGlobal::RemainedTimeToString(c.seconds), c.text) << c.seconds;
  }

  EXPECT_EQ(UmbGlobal::LevelNumberToLevelText(3), "Level 3");
  EXPECT_EQ(UmbGlobal::LevelNumberToLevelText(-1), "Level -1");
}

TEST(UmbGlobalTest, ProbabilityAtTheEdgesIgnoresTheDraw) {
  tb::Engine engine;  // the random stream is the engine's
  RandomGenerator::Instance().Seed(5);
  // The many draws stand for the whole range of the stream, since no drawn value may change the
  // answer at or below 0 or at 1.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_FALSE(UmbGlobal::CheckProbability(0.0f));
    ASSERT_TRUE(UmbGlobal::CheckProbability(1.0f));
    ASSERT_FALSE(UmbGlobal::CheckProbability(-1.0f));
  }
}

TEST(UmbGlobalTest, ChooseOneEdgeCases) {
  tb::Engine engine;  // the random stream is the engine's
  RandomGenerator::Instance().Seed(6);
  // An empty list has no index to give, so it returns -1 even when a choice is demanded.
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne({}, true), -1);
  const std::vector<float> single{0.0f};
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne(single, true), 0);
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne(single, false), -1);
  const std::vector<float> certain{1.0f};
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne(certain, false), 0);
  const std::vector<float> zeros{0.0f, 0.0f};
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne(zeros, false), -1);
  EXPECT_EQ(UmbGlobal::CheckProbabilityChooseOne(zeros, true), 0);  // a draw in [0, 0] is 0
  // The average weight is (0.5 + 1.5) / 2 = 1, so something is picked on each draw although the
  // first weight alone is below 1.
  const std::vector<float> averageOne{0.5f, 1.5f};
  for (int i = 0; i < 200; ++i) ASSERT_NE(UmbGlobal::CheckProbabilityChooseOne(averageOne, false), -1);
}

TEST(UmbGlobalTest, ChooseOneFollowsTheWeights) {
  tb::Engine engine;  // the random stream is the engine's
  RandomGenerator::Instance().Seed(7);
  // The weights add up to 4, so 8000 draws should split into about 2000, 2000 and 4000; the
  // tolerance is 200 hits.
  const std::vector<float> weights{1, 1, 2};
  std::vector<int> hits(3, 0);
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) {
    const int pick = UmbGlobal::CheckProbabilityChooseOne(weights, true);
    // These two assertions end the test before a pick outside 0 to 2 could index past hits.
    ASSERT_GE(pick, 0);
    ASSERT_LE(pick, 2);
    ++hits[static_cast<std::size_t>(pick)];
  }
  EXPECT_NEAR(hits[0], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(hits[1], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(hits[2], kDraws / 2, kDraws / 40);

  // Without chooseAlways an average weight of 0.25 picks about a quarter of the time.
  const std::vector<float> low{0.25f, 0.25f};
  int picked = 0;
  for (int i = 0; i < kDraws; ++i) picked += UmbGlobal::CheckProbabilityChooseOne(low, false) >= 0;
  EXPECT_NEAR(picked, kDraws / 4, kDraws / 40);
}

TEST(UmbGlobalTest, NormalizedAngle) {
  struct Case {
    float in, out;
  };
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The result lies in 0 to 360 with both ends possible: positive multiples of 360 give 360, while
  // 0 and negative multiples give 0. 725 loses two turns and leaves 5; 1e10 is exact as a float
  // and leaves 280. Infinity and NaN give 0.
  for (const Case c : {Case{-30, 330},
                       {725, 5},
                       {0, 0},
                       {360, 360},
                       {720, 360},
                       {-360, 0},
                       {-720, 0},
                       {36720, 360},
                       {-72000, 0},
                       {1e10f, 280},
                       {kInf, 0},
                       {-kInf, 0},
                       {NAN, 0}}) {
    EXPECT_EQ(UmbGlobal::NormalizedAngle(c.in), c.out) << c.in;
  }
  // 3.4e38 holds about 9.4e35 turns, more than a 64-bit integer can count, so the reduction can't
  // rest on such a count. Just the range is checked.
  for (float huge : {3.4e38f, -3.4e38f, 8.6e9f, -1e20f, 123456.7f}) {
    const float a = UmbGlobal::NormalizedAngle(huge);
    EXPECT_GE(a, 0.0f) << huge;
    EXPECT_LE(a, 360.0f) << huge;
  }
  EXPECT_EQ(UmbGlobal::NomalizedAngle({-30, 725, 360}), tb::Vec3(330, 5, 360));
}

TEST(UmbGlobalTest, AngleBetweenVectorIsSignedAboutUp) {
  struct Case {
    tb::Vec3 from, to;
    float angle;
  };
  // Turning from +z to +x is positive, and swapping the vectors flips the sign. Length doesn't
  // matter, and a zero vector gives 0 instead of NaN.
  for (const Case c : {Case{{0, 0, 1}, {1, 0, 0}, 90},
                       {{1, 0, 0}, {0, 0, 1}, -90},
                       {{1, 0, 0}, {-1, 0, 0}, 180},
                       {{2, 0, 0}, {5, 0, 0}, 0},
                       {{0, 0, 0}, {1, 0, 0}, 0}}) {
    EXPECT_NEAR(UmbGlobal::AngleBetweenVector(c.from, c.to), c.angle, 1e-4f);
  }
}

TEST(UmbGlobalTest, LevelRules) {
  EXPECT_EQ(UmbGlobal::GetOriginalCoinForLevel(7), 50);
  // The success limit of 0.75 is inclusive.
  EXPECT_TRUE(UmbGlobal::IsLevelSucceeded(0.75f));
  EXPECT_FALSE(UmbGlobal::IsLevelSucceeded(0.74f));
}

TEST(UmbGlobalTest, SavePathLiesInTheDataFolder) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "umbglobal-data";
  tb::DataFolder::SetOverride(folder);
  EXPECT_EQ(UmbGlobal::GetArchivePathForSavingFile("qeldata2"), (folder / "qeldata2").string());
  // Cleared before the folder is deleted, so that later tests in this process don't inherit the
  // path. remove_all accepts a folder that doesn't exist.
  tb::DataFolder::SetOverride({});
  std::filesystem::remove_all(folder);
}

}  // namespace
