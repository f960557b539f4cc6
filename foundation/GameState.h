// The static run state of the running game: the state of the current level,
// its coins and accuracy, the tap time scale, the figure of the last result and
// the A/B switches. Written by the level flow and the build task, read everywhere.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/DescriptorElement.h"

class GameState {
 public:
  enum class State : std::int32_t {
    None = 0,
    Prepare = 1,
    BeforePlaying = 2,
    Playing = 3,
    Pause = 4,
    Revive = 5,
    GameOver = 6,
    PassLevel = 7,
  };

  // Fields marked "per level" go back to their start value in ClearForLevel.
  static inline State gameState = State::None;
  static inline bool RewardVideoOnShowing = false;
  static inline float PlayTimeInLevel = 0.0f;     // per level
  static inline float CurrentRewardCoins = 0.0f;  // per level
  // Coins collected in the level before any multiplier; per level.
  static inline float CollectedOriginalCoins = 0.0f;
  static inline float CollectedCoinMultiplier = 1.0f;  // per level
  // Extra multiplier won with a rewarded video on the result screen; per level.
  static inline float CollectedCoinADMultiplier = 1.0f;
  static inline int CollectedCellCount = 0;  // per level
  static inline std::string FailReason = "FAIL";
  static inline int FailTask = 0;  // per level
  // 1 when idle, 5 while a tap is recent.
  static inline float TimeScaleForCurrentTap = 1.0f;
  static inline bool WendrelSDKInitialized = false;
  static inline DescriptorElement::QZBlockType GameResultBlockType = DescriptorElement::QZBlockType::None;  // per level
  static inline int CurrentLevelTotalBlockPartCount = 0;                                                    // per level

  // A/B switches.
  static inline bool ABTestImprovedUI = true;
  static inline float ABTestCostForBlockPieceAndIncomeLevel = 1.0f;
  static inline bool ABTestShowInterstitialWithBonus = true;
  static inline bool ABTestInterstitialPeriod30 = true;

  // Accuracy in [0, 1] in steps of 0.1; per level. The setter clamps and cuts down to the step.
  static float LevelAccuracy() { return _levelAccuracy; }
  static void SetLevelAccuracy(float value);

  static float _GetCoinsMultiplied();
  static float GetAccuracyBonusRate();
  static int GetBonusCoinsByAccuracy();
  static float GetTotalCollectedCoins(bool applyAD);

  static void ClearForLevel();
  static void ClearForGame();

  // Share of the current figure already built, in [0, 1]; 0 while the part count is unknown.
  static float GetBlockCompleteness();

 private:
  static inline float _levelAccuracy = 0.0f;
};
