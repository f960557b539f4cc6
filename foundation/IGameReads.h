// The live values that the run state and the economy formulas read from
// managers built above the foundation (the hub's archive and level managers).
// The hub installs its implementation at start-up; tests install a fake.
#pragma once

class IGameReads {
 public:
  virtual ~IGameReads() = default;

  // Levels moved past, from 0 (the level manager).
  virtual int GetCurrentVirtualLevelIndex() const = 0;
  // ArchiveItems::UpgradeLevelIncome, the current income level.
  virtual int UpgradeLevelIncome() const = 0;
  // ArchiveBoosterStatus::BoosterSpeedUpRemainedTime, seconds; 0 = off.
  virtual float BoosterSpeedUpRemainedTime() const = 0;
  // ArchiveStatus::OpenedBlockPartCount, build steps installed.
  virtual int OpenedBlockPartCount() const = 0;

  // Not owned; the installer keeps it alive until it installs null.
  static void Install(const IGameReads* reads);
  // The installed reads, or neutral ones (level 0, income level 1, no booster,
  // nothing opened) while none is installed.
  static const IGameReads& Get();
};
