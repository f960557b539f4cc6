/*
 * Tests the static per-level state: accuracy, coin totals, block completeness and the reset
 * between levels. Expected values are compared exactly, because the rounding of float32 arithmetic
 * is part of the behaviour. Most tests set the static fields, call one calculation and compare;
 * block completeness also takes its opened count from an installed FakeGameReads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "foundation/GameState.h"
#include "tests/foundation/FakeGameReads.h"

namespace {

// The values live in the engine: each test starts with fresh ones.
class GameStateTest : public ::testing::Test {
 protected:
  tb::Engine engine;
};

TEST_F(GameStateTest, LevelAccuracyIsClampedAndCutToTenths) {
  struct Case {
    float in, out;
  };
  // Values are limited to 0..1 and then cut down, not rounded: 0.87 gives 0.8 and 0.99 gives 0.9.
  // NaN needs its own row because it fails every ordered comparison, so a plain clamp could let it
  // through.
  for (const Case c : {Case{0.99f, 0.9f},
                       {0.87f, 0.8f},
                       {5.0f, 1.0f},
                       {1.3f, 1.0f},
                       {-1.0f, 0.0f},
                       {-0.2f, 0.0f},
                       {0.5f, 0.5f},
                       {NAN, 0.0f}}) {
    GameState::SetLevelAccuracy(c.in);
    EXPECT_EQ(GameState::LevelAccuracy(), c.out) << c.in;
  }
}

TEST_F(GameStateTest, CoinsOfALevelRunInFloat32StepByStep) {
  struct Case {
    float coins, accuracy, adMultiplier;
    int bonus;
    float total, totalWithAD;
  };
  // The bonus is coins times (rate - 1), cut to a whole number. For 100 coins at 0.3, 1.3 - 1
  // falls just below 0.3, so the bonus is 29, the total 129 and the doubled total 258. At 0.9 the
  // product rounds up to exactly 90, so nothing is lost. Reordering the arithmetic or using double
  // can change these results.
  for (const Case c : {
           Case{50, 0.8f, 3, 39, 89, 267},  // 1 + 0.8 - 1 is just below 0.8 in float32
           {10, 0.5f, 1, 5, 15, 15},
           {3, 0.5f, 1, 1, 4, 4},
           {100, 0.3f, 2, 29, 129, 258},
           {100, 0.9f, 1, 90, 190, 190},
           {0, 1.0f, 3, 0, 0, 0},
       }) {
    GameState::CollectedOriginalCoins = c.coins;
    GameState::SetLevelAccuracy(c.accuracy);
    GameState::CollectedCoinADMultiplier = c.adMultiplier;
    EXPECT_EQ(GameState::GetBonusCoinsByAccuracy(), c.bonus) << c.coins << " @ " << c.accuracy;
    EXPECT_EQ(GameState::GetTotalCollectedCoins(false), c.total) << c.coins << " @ " << c.accuracy;
    EXPECT_EQ(GameState::GetTotalCollectedCoins(true), c.totalWithAD) << c.coins << " @ " << c.accuracy;
  }
}

TEST_F(GameStateTest, CoinMultiplierAppliesBeforeTheBonus) {
  GameState::CollectedOriginalCoins = 10;
  GameState::CollectedCoinMultiplier = 3;
  GameState::SetLevelAccuracy(0.5f);
  EXPECT_EQ(GameState::_GetCoinsMultiplied(), 30.0f);
  EXPECT_EQ(GameState::GetAccuracyBonusRate(), 1.5f);
  // 10 coins times 3 is 30, and the 0.5 bonus on that adds 15.
  EXPECT_EQ(GameState::GetTotalCollectedCoins(false), 45.0f);
}

TEST_F(GameStateTest, BlockCompletenessIsAClampedShare) {
  // Installs itself as the source of reads and uninstalls when the test ends, so it must stay in
  // scope while completeness is calculated.
  FakeGameReads reads;
  struct Case {
    int opened, total;
    float share;
  };
  // A total of zero or less gives 0 instead of a division. Otherwise the share is limited at both
  // ends: 15 of 10 gives 1 and -2 of 10 gives 0.
  for (const Case c : {Case{5, 0, 0.0f}, {5, -3, 0.0f}, {15, 10, 1.0f}, {5, 10, 0.5f}, {0, 10, 0.0f}, {-2, 10, 0.0f}}) {
    reads.openedParts = c.opened;
    GameState::CurrentLevelTotalBlockPartCount = c.total;
    EXPECT_EQ(GameState::GetBlockCompleteness(), c.share) << c.opened << "/" << c.total;
  }
}

// Each field that is set starts from a value unlike its reset value, so the multipliers start at 0
// because they reset to 1. The state, the tap time scale and the AB test cost must survive the
// clear.
TEST_F(GameStateTest, ClearForLevelResetsOnlyThePerLevelFields) {
  GameState::gameState = GameState::State::Playing;
  GameState::TimeScaleForCurrentTap = 5;
  GameState::ABTestCostForBlockPieceAndIncomeLevel = 2;
  GameState::CollectedCoinMultiplier = 0;
  GameState::CollectedCoinADMultiplier = 0;
  GameState::CollectedOriginalCoins = 7;
  GameState::CollectedCellCount = 3;
  GameState::PlayTimeInLevel = 12;
  GameState::CurrentRewardCoins = 4;
  GameState::SetLevelAccuracy(0.7f);
  GameState::FailTask = 2;
  GameState::GameResultBlockType = DescriptorElement::QZBlockType::Bear;
  GameState::CurrentLevelTotalBlockPartCount = 12;

  GameState::ClearForLevel();

  EXPECT_EQ(GameState::CollectedCoinMultiplier, 1.0f);
  EXPECT_EQ(GameState::CollectedCoinADMultiplier, 1.0f);
  EXPECT_EQ(GameState::CollectedOriginalCoins, 0.0f);
  EXPECT_EQ(GameState::CollectedCellCount, 0);
  EXPECT_EQ(GameState::PlayTimeInLevel, 0.0f);
  EXPECT_EQ(GameState::CurrentRewardCoins, 0.0f);
  EXPECT_EQ(GameState::LevelAccuracy(), 0.0f);
  EXPECT_EQ(GameState::FailTask, 0);
  EXPECT_EQ(GameState::GameResultBlockType, DescriptorElement::QZBlockType::None);
  EXPECT_EQ(GameState::CurrentLevelTotalBlockPartCount, 0);
  EXPECT_EQ(GameState::gameState, GameState::State::Playing);
  EXPECT_EQ(GameState::TimeScaleForCurrentTap, 5.0f);
  EXPECT_EQ(GameState::ABTestCostForBlockPieceAndIncomeLevel, 2.0f);
  EXPECT_EQ(GameState::FailReason.Get(), "FAIL");
}

}  // namespace
