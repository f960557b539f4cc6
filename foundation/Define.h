// The game's fixed constants: save-file and folder names, economy numbers,
// timings, tutorial ids and caps, texts shown to the player and build switches.
// Read everywhere; nothing writes them.
#pragma once

#include <string_view>

#include "engine/math/VectorTypes.h"

// Holds compile-time constants only, used as Define::Name without an object. As static constexpr
// members they are implicitly inline, so the header can be included in many source files without a
// separate definition. A changed value reaches a source file only when that file is compiled
// again.
struct Define {
  // Save files (joined to the data folder by UmbGlobal::GetArchivePathForSavingFile) and level folders.
  static constexpr std::string_view FileNameArchiveOption = "qeldata1";
  // These names are the link to files already on the player's device. After a rename the old file
  // is no longer looked for, and ArchiveManager starts that archive from its defaults.
  static constexpr std::string_view FileNameArchiveItems = "qeldata2";
  static constexpr std::string_view FileNameArchiveBoosterStatus = "qeldata_b";
  static constexpr std::string_view FileNameArchiveStatus = "qeldata3";
  static constexpr std::string_view FileNameArchiveADStatus = "qeldata_ad";
  static constexpr std::string_view FileNameArchiveTutorial = "qeldata_t";
  static constexpr std::string_view FileNameArchiveLevelLog = "qeldata_ll";
  static constexpr std::string_view FileNameArchiveGalleryIncome = "qeldata_ge";
  // Stem of the per-map files, completed with "_" and the map number.
  static constexpr std::string_view FileNameArchiveMapStatus = "qeldata_m";
  // ArchiveManager joins folder, slash, prefix and number without padding, so level 7 is looked up
  // as "Levels/Level7" and not "Levels/Level07".
  static constexpr std::string_view FileNameLevelPrefix = "Level";
  static constexpr std::string_view FolderNameLevel = "Levels";
  static constexpr std::string_view FolderNameBonusLevel = "BonusLevels";

  // Balances, rewards and economy.
  static constexpr float DefaultMoneyAtGameInstall = 50.0f;
  // New starting balances reach only items files that are created or replaced; a file that loads
  // keeps its own amounts.
  static constexpr int DefaultGemAtGameInstall = 6;
  // These bounds and the gem amounts are whole numbers while money is a float, so arithmetic that
  // mixes them runs in float and must be converted where an int is wanted.
  static constexpr int MinCoinForLevelComplete = 50;
  static constexpr int MaxCoinForLevelComplete = 100;
  static constexpr float CoinMultiplierForSpecialLevel = 3.0f;
  static constexpr float ADRewardValueSpecialLevel = 2.0f;
  static constexpr float DefaultCollectedCoins = 50.0f;
  static constexpr int VideoRewardForCompleteLevel = 3;
  static constexpr int GemRewardForLevelClear = 1;
  static constexpr int GemRewardLevelClearWithRV = 3;
  static constexpr float InitialGainMoney = 1.0f;
  static constexpr float TimePeriodMoneyCollect = 3.0f;
  static constexpr float WheelRotationSpeedNormal = 1.0f;
  static constexpr float WheelRotationSpeedFast = 5.0f;
  static constexpr float TapDurationForWheelRotation = 0.5f;
  // The block animation pair has the same ratio of 5 between fast and normal as the wheel pair
  // above; changing one pair alone makes the two ratios differ.
  static constexpr float BlockAnimationSpeedNormal = 1.0f;
  static constexpr float BlockAnimationSpeedFast = 5.0f;
  static constexpr int MaxUpgradeLevelIncome = 1000;
  // ArchiveStatus::HasSpaceToAddBlockPiece compares the piece count with this. Lowering it drops
  // no pieces from a saved board: one with 4 pieces and a limit of 3 just reports no space until
  // two are gone.
  static constexpr int SlotCountForMergingBlockPiece = 4;
  static constexpr float BoosterDurationAutoTap = 60.0f;
  static constexpr float BoosterDurationSpeedUp = 60.0f;
  static constexpr float BoosterSpeedUpMultiplier = 2.0f;
  static constexpr float MinimumTimeForOfflineIncome = 30.0f;
  // Time away comes from ArchiveMapStatus in seconds, so the two bounds stand for half a minute
  // and 10 minutes.
  static constexpr float MaximumTimeForOfflineIncome = 600.0f;
  static constexpr float OfflineIncomeMultiplier = 1.0f;
  static constexpr float OfflineIncomeEarningSpeedBaseUnit = 1.0f;
  static constexpr float OfflineIncomeAmountPerUnit = 1.0f;
  static constexpr float RewardDoubleIncomeMinigameResult = 2.0f;
  static constexpr float BlockGeneratoryOneCycle = 15.0f;
  static constexpr float DummyBlockDepth = 0.45f;
  static constexpr float BlendShapeMaxValue = 100.0f;

  // Advertising timers and offers, in seconds.
  static constexpr float DefaultInterstitialADTimer = 45.0f;
  static constexpr float DefaultBigPopupADTimer = 60.0f;
  static constexpr float RewardADWindowDurationSellWeight = 15.0f;
  static constexpr float RewardADWindowDurationPopupSmall = 15.0f;
  static constexpr float RewardADWindowDurationPopupBig = 15.0f;
  static constexpr float RewardADWindowDurationGiftBox = 30.0f;

  // Interface metrics and fonts.
  static constexpr float CanvasWidth = 1080.0f;
  // Together with the width this makes a portrait canvas of 9:16; changing one of the two alone
  // alters that shape.
  static constexpr float CanvasHeight = 1920.0f;
  static constexpr float FontSizeNotEnoughMoney = 64.0f;
  static constexpr float FontSizeNoAD = 64.0f;

  // Tutorial ids and how often each may be shown. The two bases get the virtual level index added.
  static constexpr int TutorialIDTapFast = 1001;
  // Tutorial ids are keys in the tutorial save file. A changed id starts again from a count of 0,
  // and a reused one takes over the count stored under it.
  static constexpr int TutorialIDRotateBlock = 1002;
  static constexpr int TutorialIDUIGuide = 1003;
  static constexpr int TutorialIDAddBlockPiece = 1004;
  static constexpr int TutorialIDUpgradeIncomeLevel = 1005;
  static constexpr int TutorialIDShowRoomButton = 1101;
  static constexpr int TutorialIDShowRoomIncomeClaim = 1102;
  // Starts far above the fixed ids, which end at 1102, so adding a virtual level index from 0
  // upwards cannot land on one of them.
  static constexpr int TutorialIDMergeBlockPieceBase = 100001;
  // The distance to the merge base limits the virtual level index: merge index 99999 gives 200000,
  // the last ID below this range, and a higher one would share a count with a drag-and-install
  // tutorial.
  static constexpr int TutorialIDDragAndInstallBase = 200001;
  // ArchiveTutorial only counts and enforces no limit, so a caller has to compare the count with
  // its cap before showing a tutorial. The counts outlast a run, so a raised cap is also measured
  // against what players have already seen.
  static constexpr int TutorialMaxCountTapFast = 3;
  static constexpr int TutorialMaxCountRotateBlock = 1;
  static constexpr int TutorialMaxCountDragAndDrop = 1;
  static constexpr int TutorialMaxCountUIGuide = 1;
  static constexpr int TutorialMaxCountAddBlockPiece = 2;
  static constexpr int TutorialMaxCountMergeBlockPiece = 1;
  static constexpr int TutorialMaxCountUpgradeIncomeLevel = 1;
  static constexpr int TutorialMaxCountShowRoomButton = 1;
  static constexpr int MaxTutorialShowingCount = 2;
  static constexpr float TimeForShowingDragAndDropTutorial = 3.0f;

  // Times, in seconds.
  static constexpr float TimeTutorialTouchTimeShort = 0.25f;
  // Lies between the short time of 0.25 and the long one of 3; keep the three in rising order so
  // that their names hold.
  static constexpr float TimeTutorialTouchTimeMidium = 1.0f;
  static constexpr float TimeTutorialTouchTimeLong = 3.0f;
  static constexpr float TimeDurationSpeedSlow = 0.5f;
  static constexpr float TimeIgnoreSubsequentCollision = 0.25f;
  static constexpr float TimeAvataInitialNoCheckGravity = 1.5f;
  static constexpr float TimeToShowNextButton = 3.0f;
  static constexpr float TimeToolAppear = 0.5f;
  static constexpr float TimeProgressCompleteFadeout = 0.3f;
  static constexpr float TotalWaitingTimeForResumePlay = 10.0f;
  static constexpr float TimeEffectUIDisappear = 0.5f;
  static constexpr float TimeEffectUIAppear = 0.2f;
  static constexpr float TimeChatBubbleShowing = 1.0f;
  static constexpr float TimeMoveDragObjectInstall = 0.3f;
  static constexpr float TimeShowToDoList = 0.2f;
  static constexpr float TimeForInvokeCallToAction = 3.0f;

  // Runner template and geometry.
  static constexpr float RunnerSpeedSlow = 8.0f;
  static constexpr float RunnerSpeedNormal = 10.0f;
  static constexpr float RunnerSpeedFast = 12.0f;
  static constexpr float RunnerBaseSpeed = 1.5f;
  // A constexpr member of this type needs tb::Vec3 to be constructible at compile time; a change
  // to Vec3 that loses this stops the header from compiling.
  static constexpr tb::Vec3 FinishScoreStepSize{1.0f, 1.0f, 1.0f};
  static constexpr tb::Vec3 BlockShowUpFromOffset{0.0f, 5.0f, 0.0f};

  // Texts shown to the player; {0} is a format placeholder.
  static constexpr std::string_view TextTitleSuccess = "Success";
  // The views point at string literals, which live for the whole run, so they can be kept or
  // passed on without copying the text.
  static constexpr std::string_view TextTitleError = "Error";
  static constexpr std::string_view TextNotEnoughMoney = "Not enough money";
  static constexpr std::string_view TextNotEnoughGem = "Not enough Gem";
  static constexpr std::string_view TextMsgFailedToLoadVideoAD = "Failed to show AD. Check your internet connection";
  static constexpr std::string_view TextMsgFailedToShowVideoAD = "Failed to show AD. Try it later";
  static constexpr std::string_view TextMsgNoMoreStages =
      "You have cleared all stages in the game. New stages will be updated soon";
  static constexpr std::string_view TextNotAvailable = "N/A";
  // Has to go through formatting before it is shown: with 3 it becomes "YOU HAVE 3 MORE STAGES". A
  // reworded text must keep {0}, or the number is lost.
  static constexpr std::string_view TextMoreLevelToComplete = "YOU HAVE {0} MORE STAGES";
  static constexpr std::string_view TextNoMoreLevelsToComplete = "COMPLETED ALL STAGES";
  static constexpr std::string_view TextTotalLevelCountForHouse = "TOTAL STAGES: {0}";
  static constexpr std::string_view TextLocked = "Locked";
  static constexpr std::string_view TextTutorialHintDescription = "Show hint for free";
  static constexpr std::string_view TextTutorialFreeUpgradeIncomeLevel = "Boost income level for free";
  static constexpr std::string_view TextShopItemGoldPackDescription = "{0} Gold";
  static constexpr std::string_view TextShopItemVideoTicketPackDescription = "{0} Tickets";
  static constexpr std::string_view TextClaim = "Claim";
  static constexpr std::string_view TextBoosterNameAutoTap = "AUTO TAP";
  static constexpr std::string_view TextBoosterNameSpeedUp = "SPEED UP";

  // Build switches.
  static constexpr bool DebugIgnoreAdvertisementBanner = true;
  // The switches are compile-time constants, so flipping one takes a rebuild and cannot be done in
  // a running game. Of the Ignore switches, only the banner one is set.
  static constexpr bool DebugIgnoreAdvertisementInterstital = false;
  static constexpr bool DebugIgnoreAdvertisementReward = false;
  static constexpr bool DebugADVideoCaptureMode = false;
  static constexpr bool DebugIgnoreTutorial = false;
  static constexpr bool DebugIgnoreDragAndDropFeature = false;
};
