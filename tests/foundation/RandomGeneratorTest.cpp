/*
 * Pins the random stream and everything derived from it: how seeds turn into MT19937 draws, how
 * draws become ranges, and how UtilShuffler uses them. The generator belongs to the current
 * engine, so the fixture creates an engine first and reseeds its generator before each test. Some
 * tests compare exact values, others check bounds or frequencies over many draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/core/Engine.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UtilShuffler.h"

namespace {

class RandomGeneratorTest : public ::testing::Test {
 protected:
  // A fixed seed makes the tests that sample many draws give the same result on each run.
  void SetUp() override { RandomGenerator::Instance().Seed(1234); }
  tb::Engine engine;  // the stream is the engine's
  // Must stay below engine: members are initialized in declaration order, and Instance() needs the
  // engine to exist.
  RandomGenerator& random = RandomGenerator::Instance();
};

TEST_F(RandomGeneratorTest, SeedsOnceFromAllTheBitsOfLocalTicks) {
  // The tick count needs 33 bits, so a seed cut to 32 bits would read 0xFFFFFFFE and fail the
  // check.
  tb::Clock::SetSources(nullptr, [] { return tb::Ticks{0x1'FFFF'FFFE}; });
  tb::Engine fresh;  // its stream is not made yet
  RandomGenerator& first = RandomGenerator::Instance();
  EXPECT_EQ(first.seed(), 0x1'FFFF'FFFEu);
  // The clock now gives another value; the seed must not follow it, because only the first
  // Instance() call in an engine takes the ticks.
  tb::Clock::SetSources(nullptr, [] { return tb::Ticks{0x0'1234'5678}; });
  RandomGenerator& second = RandomGenerator::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.seed(), 0x1'FFFF'FFFEu);
  // The sources were set through a static call and do not belong to this test's engine, so they
  // are put back for later tests.
  tb::Clock::Reset();
}

// Seeds that share their low 32 bits are different seeds.
TEST_F(RandomGeneratorTest, EveryBitOfTheSeedCounts) {
  // 77 is 0x4D, so the four seeds differ in their high halves alone: 0, 1, 0x80000000 and
  // 0xFFFFFFFF.
  const std::uint64_t seeds[] = {77, 0x1'0000'004D, 0x8000'0000'0000'004D, 0xFFFF'FFFF'0000'004D};
  // Equal streams would collapse into one element, leaving fewer entries than seeds.
  std::set<std::vector<std::uint32_t>> streams;
  for (std::uint64_t seed : seeds) {
    random.Seed(seed);
    EXPECT_EQ(random.seed(), seed);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(random.NextUInt());
    streams.insert(draws);
  }
  EXPECT_EQ(streams.size(), std::size(seeds));
}

TEST_F(RandomGeneratorTest, SameSeedSameSequence) {
  std::vector<std::uint32_t> a, b;
  random.Seed(77);
  for (int i = 0; i < 16; ++i) a.push_back(random.NextUInt());
  random.Seed(77);
  for (int i = 0; i < 16; ++i) b.push_back(random.NextUInt());
  EXPECT_EQ(a, b);
}

// Replays depend on the exact stream: a golden sequence, not a comparison of
// two runs of the same generator. The raw draws are MT19937's (checked
// against an independent implementation); the derived picks pin our mappings.
TEST_F(RandomGeneratorTest, GoldenSequence) {
  random.Seed(77);
  std::vector<std::uint32_t> raw;
  for (int i = 0; i < 4; ++i) raw.push_back(random.NextUInt());
  EXPECT_EQ(raw, (std::vector<std::uint32_t>{3947543255u, 139010655u, 2758209108u, 1517742036u}));
  random.Seed(77);
  std::vector<int> picks;
  // The picks follow a draw's share of the 32-bit range, not its remainder: 3947543255 / 2^32 is
  // about 0.919, which gives 91 out of 100, while the remainder would be 55.
  for (int i = 0; i < 6; ++i) picks.push_back(random.GetRange(0, 100));
  EXPECT_EQ(picks, (std::vector<int>{91, 3, 64, 35, 75, 4}));
  std::vector<float> reals;
  // Goes on in the same stream without reseeding, so these values also depend on how many draws
  // the six picks used up.
  for (int i = 0; i < 3; ++i) reals.push_back(random.GetRange(-2.0f, 3.0f));
  reals.push_back(random.Value01());
  EXPECT_EQ(reals, (std::vector<float>{-1.30342722f, 2.04025173f, -1.56340253f, 0.341151088f}));
  // A seed wider than 32 bits seeds MT19937 through a seed sequence of its low and high halves.
  random.Seed(0x1'0000'004D);
  raw.clear();
  for (int i = 0; i < 4; ++i) raw.push_back(random.NextUInt());
  // Low half first: 0x1'0000'004D splits into 77 and 1. Swapping the two would give another
  // stream.
  std::seed_seq halves{77u, 1u};
  std::mt19937 reference(halves);
  std::vector<std::uint32_t> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint32_t>(reference()));
  EXPECT_EQ(raw, expected);
  EXPECT_EQ(raw, (std::vector<std::uint32_t>{2366633915u, 4250334778u, 1296817453u, 3608553198u}));
}

TEST_F(RandomGeneratorTest, IntegerRangeExcludesMaxAndDefinesEmptyRanges) {
  // When max is not above min, the result is min: 5 for (5, 5) and 7 for (7, 3).
  EXPECT_EQ(random.GetRange(5, 5), 5);
  EXPECT_EQ(random.GetRange(7, 3), 7);
  EXPECT_EQ(random.GetRange(INT_MAX, INT_MIN), INT_MAX);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.GetRange(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
    // This range spans 2^32 - 1 values, more than an int can hold, so a width computed as int
    // would overflow.
    const int wide = random.GetRange(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
    const int negative = random.GetRange(-3, -1);
    ASSERT_TRUE(negative == -3 || negative == -2);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(RandomGeneratorTest, FloatRangeIncludesBothEnds) {
  EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
  EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
  // Setting just the lowest eight bits still gives 0; a float's significand has room for 24 of the
  // 32 bits.
  EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFu), 0.0f);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.GetRange(-0.1f, 0.3f);
    ASSERT_GE(v, -0.1f);
    ASSERT_LE(v, 0.3f);
    // Reversed bounds are accepted for floats and cover the same interval, unlike the integer
    // version, which returns its first argument.
    const float reversed = random.GetRange(2.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_EQ(random.GetRange(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomGeneratorTest, CheckPossibilityAtTheEdges) {
  for (int i = 0; i < 500; ++i) {
    // Chances beyond either end act like that end: 2 hits each time, as 1 does, and -0.1 never
    // hits.
    ASSERT_TRUE(random.CheckPossibility(1.0f));
    ASSERT_TRUE(random.CheckPossibility(2.0f));
    ASSERT_FALSE(random.CheckPossibility(-0.1f));
  }
}

TEST_F(RandomGeneratorTest, ShuffleLeavesShortListsAndZeroCountsAlone) {
  std::vector<int> one{42};
  UtilShuffler::ShuffleList(one, 10);
  EXPECT_EQ(one, std::vector<int>{42});
  std::vector<int> many{1, 2, 3, 4};
  UtilShuffler::ShuffleList(many, 0);
  UtilShuffler::ShuffleList(many, -5);
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RandomGeneratorTest, OneSwapOfTwoEntriesHappensAboutHalfTheTime) {
  int swapped = 0;
  constexpr int kTrials = 4000;
  for (int i = 0; i < kTrials; ++i) {
    std::vector<int> two{0, 1};
    UtilShuffler::ShuffleList(two, 1);
    // The first entry is 1 exactly when the two were swapped, so the sum counts the swaps.
    swapped += two[0];
  }
  // Allows 2000 plus or minus 200. The standard deviation for 4000 even chances is about 32, so
  // the band is wide enough for any ordinary seed and still catches a biased swap.
  EXPECT_NEAR(swapped, kTrials / 2, kTrials / 20);
}

TEST_F(RandomGeneratorTest, ShufflesAreDeterministicUnderASeed) {
  random.Seed(99);
  const std::vector<int> a = UtilShuffler::GetShuffledListInt(0, 20, 30);
  random.Seed(99);
  const std::vector<int> b = UtilShuffler::GetShuffledListInt(0, 20, 30);
  EXPECT_EQ(a, b);
}

TEST_F(RandomGeneratorTest, ShuffledIntListHoldsEachValueOnce) {
  // Start 3 and count 4 give 3, 4, 5, 6. Sorting removes the shuffled order so that only the
  // contents are compared.
  std::vector<int> list = UtilShuffler::GetShuffledListInt(3, 4, 10);
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{3, 4, 5, 6}));
  // A zero or negative count gives an empty list.
  EXPECT_TRUE(UtilShuffler::GetShuffledListInt(3, 0, 5).empty());
  EXPECT_TRUE(UtilShuffler::GetShuffledListInt(3, -2, 5).empty());
}

}  // namespace
