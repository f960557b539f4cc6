// Progress of the figure under construction and long-lived records ("qeldata3"):
// installed parts, the merge board (position -> piece level), the next-part
// flags, the piece base level, the daily-bonus times, failures per level and
// the gem bonuses taken. Changed in place by the build task, the merge board,
// ControllerGame and the shops, then saved through ArchiveManager.
//
// Board entries and the base level come from a file and may be anything: the
// board queries here ignore entries that are not a piece (level outside 1-12,
// negative position), and UsableBlockPieceBaseLevel() is the base level to make
// pieces from. The load itself keeps what the file holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DescriptorElement.h"
#include "foundation/FileArchiveBase.h"

class ArchiveStatus : public FileArchiveBase {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using QZMapType = DescriptorElement::QZMapType;
  using BlockPieceMap = OrderedSlotMap<std::int32_t, QZBlockPieceType>;
  using PieceNeeds = OrderedSlotMap<QZBlockPieceType, std::int32_t>;
  static constexpr std::int32_t kSignature = 0x32DE32F3;
  static constexpr std::int32_t kVersion = 1;

  // Both daily bonuses are due from the time of construction.
  ArchiveStatus();

  // Start of a new figure. Memory only; the caller saves.
  void InitializeLevelSpecificData();
  // The level change after clearing the level of `clearedVirtualLevelIndex`:
  // every second cleared level (odd index) raises the piece base level up to
  // MaxBlockPieceBaseLevel, and the new figure starts. Memory only.
  void StartNextLevel(int clearedVirtualLevelIndex);

  // Which level the per-figure fields belong to: the level number (virtual
  // index + 1) and the template number (see VirtualLevels); 0 for unknown, as
  // in files from before they were kept. They fill the first two reserved
  // fields, so the layout is unchanged. The status file is written after the
  // level files at a level change; a start after a kill in between finds the
  // fields of an earlier level, or of another template.
  enum class FigureMatch {
    Same,      // they belong to that level
    Claimed,   // unknown before: now that level's
    Advanced,  // an earlier level's: the level changes it missed are done now
    Dropped,   // a later level's or another template's: the new figure starts
  };
  FigureMatch MatchFigureTo(int levelNumber, int templateNumber);
  std::int32_t FigureLevelNumber = 0;
  std::int32_t FigureTemplateNumber = 0;

  int GetLevelFailCount(int virtualLevelIndex) const { return _levelFailCount.Get(virtualLevelIndex, 0); }
  int AddLevelFailCount(int virtualLevelIndex);

  // None removes the position's piece; any other level sets or replaces it.
  void SetBlockPieceAt(int positionID, QZBlockPieceType type);
  // The board itself, in its iteration order, as loaded (unchecked).
  const BlockPieceMap& GetAllRetainedBlockPiece() const { return _retainedBlockPiece; }
  int GetAllRetainedBlockPieceCount() const;
  int GetRetainedBlockPieceCount(QZBlockPieceType type) const;
  bool HasSpaceToAddBlockPiece() const;
  bool RemoveBlockPieceFrom(int positionID) { return _retainedBlockPiece.Remove(positionID); }
  // The board positions that pay for `piece` (level -> pieces needed), taken
  // greedily in board order; nullopt unless every need is met, and for a null
  // or empty `piece`. The board is not changed.
  std::optional<std::vector<std::int32_t>> FindBlockPiecePositions(const PieceNeeds* piece) const;

  static std::string _KeyOfLevelGemBonus(int virtualLevelIndex, int gemBonusIndex);
  void AddLevelGemBonus(int virtualLevelIndex, int gemBonusIndex);
  bool IsLevelGemBonusExist(int virtualLevelIndex, int gemBonusIndex) const;

  // A piece that can lie on the board: a real level at a non-negative position.
  static bool IsBoardPiece(int positionID, QZBlockPieceType type);
  // BlockPieceBaseLevel clamped to [0, MaxBlockPieceBaseLevel], for making pieces.
  std::int32_t UsableBlockPieceBaseLevel() const;

  std::int32_t OpenedBlockPartCount = 0;
  std::int32_t WheelRotationCount = 0;
  bool IsNextPartReady = false;
  bool AutoTapEnabledNotUsed = false;  // not stored
  std::int32_t NumberOfBlockPieceCreated = 0;
  bool BlockPartCreated = false;
  tb::DateTime NextDailyBonusTimeInShop;
  tb::DateTime NextDailyBonusTimeInBoosterShop;
  std::int32_t BlockPieceBaseLevel = 0;
  QZBlockType LastOpenedBlockType = QZBlockType::None;
  QZMapType MapType = QZMapType::None;  // not stored

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  OrderedSlotMap<std::int32_t, std::int32_t> _levelFailCount;
  BlockPieceMap _retainedBlockPiece;
  OrderedSlotMap<std::string, bool> _levelGemBonus;
  std::int32_t reserved4 = 0, reserved5 = 0;
};
