// The run state of the running game: the state of the current level, its
// coins and accuracy, the tap time scale, the figure of the last result and
// the A/B switches. Written by the level flow and the build task, read
// everywhere; kept by the running engine.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/StateField.h"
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

  // The values, one set per engine: a fresh engine starts a fresh run.
  // Fields marked "per level" go back to their start value in ClearForLevel.
  struct Values {
    State gameState = State::None;
    bool RewardVideoOnShowing = false;
    float PlayTimeInLevel = 0.0f;     // per level
    float CurrentRewardCoins = 0.0f;  // per level
    // Coins collected in the level before any multiplier; per level.
    float CollectedOriginalCoins = 0.0f;
    float CollectedCoinMultiplier = 1.0f;  // per level
    // Extra multiplier won with a rewarded video on the result screen; per level.
    float CollectedCoinADMultiplier = 1.0f;
    int CollectedCellCount = 0;  // per level
    std::string FailReason = "FAIL";
    int FailTask = 0;  // per level
    // 1 when idle, 5 while a tap is recent.
    float TimeScaleForCurrentTap = 1.0f;
    bool WendrelSDKInitialized = false;
    DescriptorElement::QZBlockType GameResultBlockType = DescriptorElement::QZBlockType::None;  // per level
    int CurrentLevelTotalBlockPartCount = 0;                                                    // per level

    // A/B switches.
    bool ABTestImprovedUI = true;
    float ABTestCostForBlockPieceAndIncomeLevel = 1.0f;
    bool ABTestShowInterstitialWithBonus = true;
    bool ABTestInterstitialPeriod30 = true;

    float _levelAccuracy = 0.0f;  // per level
  };

  // The running engine's values, under their own names.
  static constexpr tb::StateField<&Values::gameState> gameState{};
  static constexpr tb::StateField<&Values::RewardVideoOnShowing> RewardVideoOnShowing{};
  static constexpr tb::StateField<&Values::PlayTimeInLevel> PlayTimeInLevel{};
  static constexpr tb::StateField<&Values::CurrentRewardCoins> CurrentRewardCoins{};
  static constexpr tb::StateField<&Values::CollectedOriginalCoins> CollectedOriginalCoins{};
  static constexpr tb::StateField<&Values::CollectedCoinMultiplier> CollectedCoinMultiplier{};
  static constexpr tb::StateField<&Values::CollectedCoinADMultiplier> CollectedCoinADMultiplier{};
  static constexpr tb::StateField<&Values::CollectedCellCount> CollectedCellCount{};
  static constexpr tb::StateField<&Values::FailReason> FailReason{};
  static constexpr tb::StateField<&Values::FailTask> FailTask{};
  static constexpr tb::StateField<&Values::TimeScaleForCurrentTap> TimeScaleForCurrentTap{};
  static constexpr tb::StateField<&Values::WendrelSDKInitialized> WendrelSDKInitialized{};
  static constexpr tb::StateField<&Values::GameResultBlockType> GameResultBlockType{};
  static constexpr tb::StateField<&Values::CurrentLevelTotalBlockPartCount> CurrentLevelTotalBlockPartCount{};
  static constexpr tb::StateField<&Values::ABTestImprovedUI> ABTestImprovedUI{};
  static constexpr tb::StateField<&Values::ABTestCostForBlockPieceAndIncomeLevel>
      ABTestCostForBlockPieceAndIncomeLevel{};
  static constexpr tb::StateField<&Values::ABTestShowInterstitialWithBonus> ABTestShowInterstitialWithBonus{};
  static constexpr tb::StateField<&Values::ABTestInterstitialPeriod30> ABTestInterstitialPeriod30{};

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
  static constexpr tb::StateField<&Values::_levelAccuracy> _levelAccuracy{};
};
