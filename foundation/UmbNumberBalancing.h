// The computed numbers of the game's economy: money per money event, income
// upgrade and piece prices, booster prices, the figure's speed, showroom income,
// reward coin packs and the intermediate bonuses. Read by the builder and build task.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/DescriptorElement.h"

// All money maths is float32, step by step; a "whole part" is cut toward zero
// (saturating) and returned as a float. L is the current virtual level index
// and the price factor GameState::ABTestCostForBlockPieceAndIncomeLevel.
class UmbNumberBalancing {
 public:
  // basePrice + (n - 1) diff + diff_increase (n - 1)(n - 2) / 2.
  static float _CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n);
  // 1 + 0.2 (level - 1).
  static float GetIncomeLevelMultiplier(int level);
  // Money of one money event at the current income level.
  static float GetAcutalGainMoney();
  // Price of reaching income level `level` (callers pass the current level + 1); 0 below 2.
  static float CostOfUpgradeIncome(int level);
  // Price of the next block piece: rises with the figure's progress and with L.
  static float CostOfAddBlockPiece(int openedBlockPartCount, int totalBlockCount);
  static int PriceOfBoosterAutoTap() { return 3; }
  static int PriceOfBoosterSpeedUp() { return 3; }
  // The tap time scale, doubled while the speed-up booster runs.
  static float GetCurrentGlobalSpeed();
  // Showroom income of `blockCount` figures over at most 600 s; a negative time earns nothing.
  static float GetGalleryIncomeOf(int blockCount, double totalSeconds);
  static float GetGalleryIncomeOf(DescriptorElement::QZBlockType blockType, double totalSeconds);
  static float GetMaximumGalleryIncomeTime() { return 600.0f; }
  // 100 + 20 L + incomeLevel.
  static float GetRewardADCoinPackAmount(int incomeLevel);
  // When `openedCount` is one of the figure's bonus thresholds: appends all of
  // them to bonusCountList, sets the index reached and returns 3 x the piece
  // price; otherwise 0, the list untouched and index -1.
  static float GetIntermediateBlockBonus(DescriptorElement::QZBlockType type, int openedCount, int totalCount,
                                         std::vector<std::int32_t>& bonusCountList, int& currentBonusCountIndex);
  static float CalculateEarningMoneyRate(bool /*includeBooster*/) { return 0.0f; }
  static float CalculateExtraBonusForMinigameBattle() { return 0.0f; }
  static float CalculateExtraBonusForMinigameCollector() { return 0.0f; }
  // The configuration's adjusted price of the map's index (0 for Map1, 1 otherwise); the plain
  // index without a configuration.
  static float PriceOf(DescriptorElement::QZMapType map);
  static int WheelCountForNextBlock(DescriptorElement::QZBlockType block, int createdPieceCount);
  // Map1: 1 + 2 (partCount - 1)^2; 0 for any other map.
  static float GetGainMoneyOf(DescriptorElement::QZMapType mapType, int partCount);
};
