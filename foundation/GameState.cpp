/*
 * Works out the level's coins and accuracy and resets the per-level state. Coins flow from the
 * collected amount through the coin multiplier to the accuracy bonus and then, on request, through
 * the ad multiplier. The bonus reads an accuracy that SetLevelAccuracy has already clamped and cut
 * to tenths.
 */
#include "foundation/GameState.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "foundation/IGameReads.h"

// The coin maths runs step by step in float32: 1 + 0.8 - 1 is just below 0.8
// there, so 50 coins at accuracy 0.8 give a bonus of 39.

void GameState::SetLevelAccuracy(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Cutting, not rounding: 0.87 becomes 8.7, then 8, and is stored as 0.8.
  const float tenths = clamped * 10.0f;
  _levelAccuracy = static_cast<float>(tb::TruncToInt(tenths)) / 10.0f;
}

float GameState::_GetCoinsMultiplied() { return CollectedOriginalCoins * CollectedCoinMultiplier; }

float GameState::GetAccuracyBonusRate() { return 1.0f + LevelAccuracy(); }

int GameState::GetBonusCoinsByAccuracy() {
  const float coins = _GetCoinsMultiplied();
  const float rate = GetAccuracyBonusRate();
  const float share = rate - 1.0f;
  const float bonus = coins * share;
  return tb::TruncToInt(bonus);
}

float GameState::GetTotalCollectedCoins(bool applyAD) {
  // The ad multiplier scales the bonus too: 50 coins, a bonus of 39 and a multiplier of 2 give
  // 178.
  const float total = _GetCoinsMultiplied() + static_cast<float>(GetBonusCoinsByAccuracy());
  return applyAD ? total * CollectedCoinADMultiplier : total;
}

void GameState::ClearForLevel() {
  CollectedCoinADMultiplier = 1.0f;
  CollectedCoinMultiplier = 1.0f;
  CollectedCellCount = 0;
  PlayTimeInLevel = 0.0f;
  CurrentRewardCoins = 0.0f;
  CollectedOriginalCoins = 0.0f;
  SetLevelAccuracy(0.0f);
  FailTask = 0;
  GameResultBlockType = DescriptorElement::QZBlockType::None;
  CurrentLevelTotalBlockPartCount = 0;
}

void GameState::ClearForGame() {
  PlayTimeInLevel = 0.0f;
  ClearForLevel();
}

float GameState::GetBlockCompleteness() {
  // Before the part count is set this would divide by zero.
  if (CurrentLevelTotalBlockPartCount <= 0) return 0.0f;
  const float share = static_cast<float>(IGameReads::Get().OpenedBlockPartCount()) /
                      static_cast<float>(CurrentLevelTotalBlockPartCount);
  return std::clamp(share, 0.0f, 1.0f);
}
