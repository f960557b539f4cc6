// Which level template is played next, and the player's progress through
// them. The virtual level index v (how many levels the player has moved past)
// grows for ever; a play order of real template indices maps it onto the
// templates "Levels/Level<n>": first every uncleared template in turn, then
// replay orders rebuilt each time one runs out. Every BONUS_LEVEL_PERIOD-th
// level may be a bonus level from "BonusLevels". The order and the progress
// live in "qeldata_vl01" and "qeldata_vl02". LevelManager drives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/FileArchiveBase.h"

class VirtualLevels {
 public:
  enum class LevelType : std::int32_t { None = -1, LevelNormal = 0, LevelBonus = 1 };

  // The play order ("qeldata_vl01").
  class ArchiveVirtualLevelOrder : public FileArchiveBase {
   public:
    static constexpr std::int32_t SIGNATURE = 0x4829CA3A;
    static constexpr std::int32_t VERSION = 1;
    ArchiveVirtualLevelOrder() : FileArchiveBase(SIGNATURE, VERSION) {}
    std::int32_t totalUsedRealLevelCount = 0;  // templates the order was built for
    std::vector<std::int32_t> realLevelIndexOrder;

   protected:
    void _OnClear() override;
    bool _OnLoad(tb::BinaryReader& reader) override;
    bool _OnSave(tb::BinaryWriter& writer) override;
  };

  // The progress ("qeldata_vl02"): ten int32, 40 bytes.
  class ArchiveVirtualLevelStatus : public FileArchiveBase {
   public:
    static constexpr std::int32_t SIGNATURE = 0x329DE4F1;
    static constexpr std::int32_t VERSION = 1;
    ArchiveVirtualLevelStatus() : FileArchiveBase(SIGNATURE, VERSION) {}
    std::int32_t lastClearedRealLevelIndex = -1;
    std::int32_t lastClearedVirtualLevelIndex = -1;
    std::int32_t currentIndexInLevelOrder = 0;
    std::int32_t lastClearedBonusRealLevelIndex = -1;
    std::int32_t levelClearCountAfterLastBonusLevel = 0;
    // Kept from the file and written back unchanged; a clear leaves them.
    std::int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0;

   protected:
    void _OnClear() override;
    bool _OnLoad(tb::BinaryReader& reader) override;
    bool _OnSave(tb::BinaryWriter& writer) override;
  };

  static constexpr const char* FILENAME_VIRTUAL_LEVEL_ORDER = "qeldata_vl01";
  static constexpr const char* FILENAME_VIRTUAL_LEVEL_STATUS = "qeldata_vl02";
  // Templates are counted up to this number.
  static constexpr int kMaxLevelCount = 10000;

  // Settings, fixed for the run (test start off, bonus levels off, ascending
  // replays, none left out); tests change them to exercise the other paths.
  static inline bool IsDebugTestLevel = false;
  LevelType _testPlayingLevelType = LevelType::LevelNormal;
  int _testRealLevelIndex = 0;
  int _testBonusRealLevelIndex = 0;
  bool _shuffleLevels = false;
  int _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 0;
  bool _UseBonusLevel = false;
  int BONUS_LEVEL_PERIOD = 5;

  // Counts the templates, loads both files and rebuilds the order when it
  // cannot serve (see the .cpp for the rules).
  void Initialize();
  // Resets the in-memory order and saves it (nothing before Initialize set the path).
  void Cleanup();
  void CleanupForEaseUserData();

  // "Levels/Level<r + 1>" or "BonusLevels/Level<b + 1>"; empty when the
  // current slot lies outside the order.
  std::string GetPathOfCurrentPlayingLevel() const;
  int GetCurrentPlayingLevelIndexInOrder() const { return _archiveVirtualLevelStatus.currentIndexInLevelOrder; }
  bool IndexOrderToRealLevelIndex(int indexInOrder, int& realLevelIndex) const;
  int GetRealLevelIndexForIndexInOrder(int indexOfOrder) const;
  int GetCurrentVirtualLevelIndex() const { return currentPlayingVirtualLevelIndex; }
  int GetCurrentVirtualLevelIndexOfNormal() const;
  int GetCurrentVirtualLevelIndexOfBonus() const;
  int GetLastClearedVirtualLevelIndex() const { return _archiveVirtualLevelStatus.lastClearedVirtualLevelIndex; }
  int GetLastClearedRealLevelIndex() const { return _archiveVirtualLevelStatus.lastClearedRealLevelIndex; }
  bool IsCurrentLevelBonus() const { return _currentPlayingLevelType == LevelType::LevelBonus; }
  LevelType currentPlayingLevelType() const { return _currentPlayingLevelType; }
  int currentBonusRealLevelIndex() const { return _currentBonusRealLevelIndex; }
  int totalBonusLevelCount() const { return _totalBonusLevelCount; }

  // Each saves the progress file when it changed it.
  void NotifyCurrentLevelCleared();
  void MoveToNextVirtualLevel();
  // Both, with one save of the progress file (after the order file when the
  // order is rebuilt), so that no kill can leave the level cleared but not
  // left: that would replay it under the next number.
  void NotifyCurrentLevelClearedAndMoveNext();
  // The current level's template: r + 1 for "Levels/Level<r + 1>", -(b + 1)
  // for "BonusLevels/Level<b + 1>", 0 when none.
  int CurrentTemplateNumber() const;

  const ArchiveVirtualLevelOrder& order() const { return _archiveVirtualLevelOrder; }
  const ArchiveVirtualLevelStatus& levelStatus() const { return _archiveVirtualLevelStatus; }

  // Number of templates "<folder>/Level1", "Level2", ... by binary search,
  // assuming no gaps; 10000 at most.
  static int _CalculateMaxLevelInFolder(const std::string& folderName);
  static bool _IsLevelExistInFolder(int level, const std::string& folderName);
  static std::string PathOf(const std::string& folderName, int levelNumber);

 private:
  void _RebuildRealLevelIndexOrder(int totalRealLevelCount);
  bool _OrderNeedsRebuild(int totalRealLevelCount) const;
  // Memory only; true when the progress changed.
  bool _MarkCurrentLevelCleared();
  enum class Move { Unchanged, Advanced, Rebuilt };  // Rebuilt saved both files
  Move _MoveToNext();
  Move _AdvanceSlot();
  int _NextBonusRealLevelIndex() const;
  void _SaveOrder() { _archiveVirtualLevelOrder.Save(_pathVirtualLevelOrder); }
  void _SaveStatus() { _archiveVirtualLevelStatus.Save(_pathVirtualLevelStatus); }

  ArchiveVirtualLevelOrder _archiveVirtualLevelOrder;
  ArchiveVirtualLevelStatus _archiveVirtualLevelStatus;
  std::string _pathVirtualLevelOrder;
  std::string _pathVirtualLevelStatus;
  int currentPlayingVirtualLevelIndex = 0;
  LevelType _currentPlayingLevelType = LevelType::LevelNormal;
  int _currentBonusRealLevelIndex = -1;
  int _totalBonusLevelCount = 0;
};
