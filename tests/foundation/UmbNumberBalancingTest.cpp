/*
 * Checks the cost, income, bonus and price formulas of UmbNumberBalancing against worked numbers.
 * The fixture gives each of its tests a new engine and a FakeGameReads; a test writes the level
 * index, income level or speed-up time into that fake, or a static field of GameState, and then
 * calls the static formulas, which read the values back. The expected numbers therefore hold just
 * for the state set before the call. The last test leaves the fake out to show what the formulas
 * give without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/GameState.h"
#include "foundation/QZABTestGameConfig.h"
#include "foundation/UmbNumberBalancing.h"
#include "tests/foundation/FakeGameReads.h"
#include "tests/support/CheckedEngine.h"

namespace {

using BlockType = DescriptorElement::QZBlockType;
using MapType = DescriptorElement::QZMapType;

class UmbNumberBalancingTest : public ::testing::Test {
 protected:
  tb::Engine engine;  // fresh run state for each test
  // Declared after the engine, so it is constructed after it and destroyed before it.
  FakeGameReads reads;
};

TEST_F(UmbNumberBalancingTest, CostOfUpgradeIncome) {
  struct Case {
    int level;
    float factor, cost;
  };
  // Levels up to 1 cost nothing. Above that the numbers follow 5 x (level + 1) x factor, cut to a
  // whole number: level 2 gives 15, and with factor 1.5 it gives 22.5, cut to 22.
  for (const Case c : {Case{-5, 1, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 15}, {11, 1, 60}, {2, 1.5f, 22}, {1000, 1, 5005}}) {
    GameState::ABTestCostForBlockPieceAndIncomeLevel = c.factor;
    EXPECT_EQ(UmbNumberBalancing::CostOfUpgradeIncome(c.level), c.cost) << c.level << " x " << c.factor;
  }
}

TEST_F(UmbNumberBalancingTest, CostOfAddBlockPiece) {
  struct Case {
    int levelIndex, opened, total;
    float cost;
  };
  // With t = opened / (total - 1), held to at most 1, the numbers follow 5L + the whole part of (5
  // + (20 + 2L) x t). For level index 0 and 4 of 12 parts, t is 4/11 and 12.27 is cut to 12. A
  // negative opened count costs nothing.
  for (const Case c : {Case{0, 0, 20, 5},
                       {0, 19, 20, 25},
                       {3, 10, 21, 33},  // 15 + whole part of (5 + 26 x 0.5)
                       {4, 5, 1, 25},    // t = 0 below two parts
                       {4, 0, 20, 25},
                       {4, 19, 20, 53},  // 25 + 7L at the last part
                       {2, -1, 10, 0},
                       {0, 30, 20, 25},  // progress clamped to 1
                       {0, 4, 12, 12}}) {
    reads.levelIndex = c.levelIndex;
    EXPECT_EQ(UmbNumberBalancing::CostOfAddBlockPiece(c.opened, c.total), c.cost)
        << "L " << c.levelIndex << ", " << c.opened << "/" << c.total;
  }
  // The factor applies before the cut: 5 x 1.5 = 7.5 becomes 7.
  GameState::ABTestCostForBlockPieceAndIncomeLevel = 1.5f;
  reads.levelIndex = 0;
  EXPECT_EQ(UmbNumberBalancing::CostOfAddBlockPiece(0, 20), 7.0f);
}

TEST_F(UmbNumberBalancingTest, GalleryIncomeByCount) {
  struct Case {
    int count;
    double seconds;
    float income;
  };
  // Income is whole seconds, capped at 600, times 1 + 0.2 x (count - 1). Three figures for 250.9 s
  // give 250 x 1.4 = 350, and for 5000 s 600 x 1.4 = 840. A count of 0 or less, negative time and
  // NaN earn nothing, while 1e300 is capped like other long times.
  for (const Case c : {Case{3, 250.9, 350},
                       {3, 5000, 840},
                       {0, 100, 0},
                       {-2, 100, 0},
                       {1, 59.99, 59},
                       {3, -100, 0},
                       {3, NAN, 0},
                       {2, 1e300, 720}}) {
    EXPECT_FLOAT_EQ(UmbNumberBalancing::GetGalleryIncomeOf(c.count, c.seconds), c.income)
        << c.count << " for " << c.seconds;
  }
}

TEST_F(UmbNumberBalancingTest, GalleryIncomeByFigureUsesItsPlaceInTheOrder) {
  struct Case {
    BlockType type;
    double seconds;
    float income;
  };
  // The rate grows by 0.2 with each place: GunShooting earns 1.2 per second like a second place,
  // Kangaroo 1.4 like a third and Singer 3.2 like a twelfth. Boat earns 1, the same as Bear.
  for (const Case c : {Case{BlockType::Bear, 100, 100},
                       {BlockType::GunShooting, 100, 120},
                       {BlockType::Singer, 100, 320},
                       {BlockType::Boat, 100, 100},
                       {BlockType::Kangaroo, 9999, 840},
                       {BlockType::Bear, -5, 0}}) {
    EXPECT_FLOAT_EQ(UmbNumberBalancing::GetGalleryIncomeOf(c.type, c.seconds), c.income) << static_cast<int>(c.type);
  }
}

TEST_F(UmbNumberBalancingTest, IntermediateBonusAtAThreshold) {
  reads.levelIndex = 0;
  std::vector<std::int32_t> list;
  // Starts at a value that is no valid answer here, so a call that leaves it untouched fails.
  int index = 7;
  // The bonus is three times the price of a piece at the same progress. At level index 0 with 4 of
  // 12 parts that price is 12, so the bonus is 36.
  EXPECT_EQ(UmbNumberBalancing::GetIntermediateBlockBonus(BlockType::Bear, 4, 12, list, index),
            3 * UmbNumberBalancing::CostOfAddBlockPiece(4, 12));
  EXPECT_EQ(list, std::vector<std::int32_t>{4});
  EXPECT_EQ(index, 0);

  // Emptied so that the six thresholds below can come from the second call alone.
  list.clear();
  EXPECT_EQ(UmbNumberBalancing::GetIntermediateBlockBonus(BlockType::Shark, 19, 40, list, index),
            3 * UmbNumberBalancing::CostOfAddBlockPiece(19, 40));
  EXPECT_EQ(list, (std::vector<std::int32_t>{7, 13, 19, 24, 29, 34}));
  // The index is the zero-based place of the opened count in the list: 19 stands at 2.
  EXPECT_EQ(index, 2);
}

TEST_F(UmbNumberBalancingTest, NoIntermediateBonusOffThreshold) {
  struct Case {
    BlockType type;
    int opened;
  };
  // Off a threshold the call reports 0, an empty list and -1, also for None and for a value
  // outside the enum's known figures. The Racing row depends on GameState as a new engine leaves
  // it, because 13 is a threshold once ABTestInterstitialPeriod30 is false.
  for (const Case c : {Case{BlockType::Bear, 5},
                       {BlockType::Bear, 6},
                       {BlockType::Boat, 4},
                       {BlockType::None, 5},
                       {static_cast<BlockType>(401), 5},
                       {BlockType::Racing, 13}}) {
    std::vector<std::int32_t> list;
    int index = 7;
    EXPECT_EQ(UmbNumberBalancing::GetIntermediateBlockBonus(c.type, c.opened, 20, list, index), 0.0f);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(index, -1);
  }
}

TEST_F(UmbNumberBalancingTest, IntermediateBonusSecondColumn) {
  // This flag selects which thresholds apply to Racing; with false, 13 is the last of four, at
  // index 3.
  GameState::ABTestInterstitialPeriod30 = false;
  std::vector<std::int32_t> list;
  int index = -1;
  EXPECT_GT(UmbNumberBalancing::GetIntermediateBlockBonus(BlockType::Racing, 13, 20, list, index), 0.0f);
  EXPECT_EQ(list, (std::vector<std::int32_t>{5, 8, 11, 13}));
  EXPECT_EQ(index, 3);
}

TEST_F(UmbNumberBalancingTest, SpeedGainAndCoinPack) {
  // While speed-up time is left, even 0.1, the tap's time scale is doubled from 5 to 10; at 0 it
  // applies as it is.
  GameState::TimeScaleForCurrentTap = 5;
  reads.speedUpLeft = 0.1f;
  EXPECT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), 10.0f);
  reads.speedUpLeft = 0;
  EXPECT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), 5.0f);

  // The gain follows 1 + 0.2 x (income level - 1), so level 6 gives 2 and level 11 gives 3.
  reads.incomeLevel = 1;
  EXPECT_EQ(UmbNumberBalancing::GetAcutalGainMoney(), 1.0f);
  reads.incomeLevel = 6;
  EXPECT_FLOAT_EQ(UmbNumberBalancing::GetAcutalGainMoney(), 2.0f);
  EXPECT_FLOAT_EQ(UmbNumberBalancing::GetIncomeLevelMultiplier(11), 3.0f);

  reads.levelIndex = 4;
  EXPECT_EQ(UmbNumberBalancing::GetRewardADCoinPackAmount(7), 187.0f);
}

TEST_F(UmbNumberBalancingTest, SeriesAndConstants) {
  for (int n = 1; n <= 6; ++n) {
    // The series runs 1, 3, 9, 19, 33, 51; a map of None earns nothing.
    EXPECT_EQ(UmbNumberBalancing::GetGainMoneyOf(MapType::Map1, n), 1.0f + 2.0f * (n - 1) * (n - 1)) << n;
    EXPECT_EQ(UmbNumberBalancing::GetGainMoneyOf(MapType::None, n), 0.0f);
  }
  // 19 equals 10 + 3 x (4 - 1): three steps of 3 after the first term.
  EXPECT_EQ(UmbNumberBalancing::_CalculatePriceBySeries(10, 3, 0, 4), 19.0f);
  EXPECT_EQ(UmbNumberBalancing::PriceOfBoosterAutoTap(), 3);
  EXPECT_EQ(UmbNumberBalancing::PriceOfBoosterSpeedUp(), 3);
  EXPECT_EQ(UmbNumberBalancing::GetMaximumGalleryIncomeTime(), 600.0f);
  EXPECT_EQ(UmbNumberBalancing::CalculateEarningMoneyRate(true), 0.0f);
  EXPECT_EQ(UmbNumberBalancing::WheelCountForNextBlock(BlockType::Bear, 2), 10);
  // The count stops at the largest 32-bit value, since signed overflow is undefined.
  EXPECT_EQ(UmbNumberBalancing::WheelCountForNextBlock(BlockType::Bear, INT32_MAX), INT32_MAX);
}

TEST_F(UmbNumberBalancingTest, PriceOfWorksWithAndWithoutAConfiguration) {
  // Proves that the first two prices are really read without a configuration; the same prices must
  // come back once one exists.
  ASSERT_EQ(QZABTestGameConfig::Instance(), nullptr);
  EXPECT_EQ(UmbNumberBalancing::PriceOf(MapType::Map1), 0.0f);
  EXPECT_EQ(UmbNumberBalancing::PriceOf(MapType::None), 1.0f);
  // Hides the fixture's engine for the rest of the test, and the configuration object is created
  // while it is alive.
  tb::testing::CheckedEngine engine;
  tb::SceneObject::Create("Config")->AddComponent<QZABTestGameConfig>();
  ASSERT_NE(QZABTestGameConfig::Instance(), nullptr);
  EXPECT_EQ(UmbNumberBalancing::PriceOf(MapType::Map1), 0.0f);
  EXPECT_EQ(UmbNumberBalancing::PriceOf(MapType::None), 1.0f);
}

// Uses TEST instead of the fixture so that no FakeGameReads exists. The results then match level
// index 0, income level 1 and no speed-up time.
TEST(UmbNumberBalancingNeutralTest, NeutralReadsWhileNothingIsInstalled) {
  tb::Engine engine;
  EXPECT_EQ(UmbNumberBalancing::CostOfAddBlockPiece(0, 20), 5.0f);
  EXPECT_EQ(UmbNumberBalancing::GetAcutalGainMoney(), 1.0f);
  EXPECT_EQ(UmbNumberBalancing::GetCurrentGlobalSpeed(), GameState::TimeScaleForCurrentTap);
}

}  // namespace
