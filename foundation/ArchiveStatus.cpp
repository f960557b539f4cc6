/*
 * Keeps the progress of the figure being built, the merge board and the longer-lived records, and
 * turns them into one ordered save record. The per-figure counters restart through
 * InitializeLevelSpecificData, which both StartNextLevel and MatchFigureTo call, so a level change
 * comes out the same whether it ran in play or is caught up on later. The board queries share
 * IsBoardPiece as their filter, because _OnLoad accepts any position and level it finds. Changes
 * stay in memory until the owner of the archive saves it.
 */
#include "foundation/ArchiveStatus.h"

#include <algorithm>

#include "foundation/Define.h"

ArchiveStatus::ArchiveStatus() : FileArchiveBase(kSignature, kVersion) {
  NextDailyBonusTimeInShop = tb::DateTime::UtcNow();
  NextDailyBonusTimeInBoosterShop = NextDailyBonusTimeInShop;
}

// The board, the base level and the failure counts are left alone, so pieces still on the board
// carry over to the next figure.
void ArchiveStatus::InitializeLevelSpecificData() {
  NumberOfBlockPieceCreated = 0;
  OpenedBlockPartCount = 0;
  WheelRotationCount = 0;
  IsNextPartReady = false;
}

void ArchiveStatus::StartNextLevel(int clearedVirtualLevelIndex) {
  // From base level 0, clearing indexes 0, 1, 2 and 3 gives 0, 1, 1 and 2. A base level already
  // above the maximum is left as it is, not lowered.
  if (clearedVirtualLevelIndex % 2 != 0 && BlockPieceBaseLevel < DescriptorElement::MaxBlockPieceBaseLevel)
    BlockPieceBaseLevel += 1;
  InitializeLevelSpecificData();
}

// Whatever the outcome, the two figure fields end up holding the given level and template, so
// repeating the call with the same arguments gives Same.
ArchiveStatus::FigureMatch ArchiveStatus::MatchFigureTo(int levelNumber, int templateNumber) {
  FigureMatch match = FigureMatch::Same;
  if (FigureLevelNumber == levelNumber && FigureTemplateNumber == templateNumber) return match;
  // With the owner unknown, the stored progress is taken as this level's, so no counter is reset.
  if (FigureLevelNumber == 0) {
    match = FigureMatch::Claimed;
  } else if (FigureLevelNumber > 0 && FigureLevelNumber < levelNumber) {
    // One raise per odd cleared index from the figure's level up to the one before this.
    const std::int64_t from = FigureLevelNumber - 1, to = levelNumber - 1;
    // Level numbers are index + 1, hence the subtractions above. Going from level 2 to level 5
    // gives from = 1 and to = 4, so 4 / 2 - 1 / 2 = 2 raises, for the cleared indexes 1 and 3.
    const std::int64_t raises = to / 2 - from / 2;
    // The sum is made in 64 bits because a base level from the file can be any 32-bit value; min
    // brings it back into range before the cast. The outer check keeps a level above the maximum
    // from being lowered by that min.
    if (BlockPieceBaseLevel < DescriptorElement::MaxBlockPieceBaseLevel)
      BlockPieceBaseLevel = static_cast<std::int32_t>(
          std::min<std::int64_t>(BlockPieceBaseLevel + raises, DescriptorElement::MaxBlockPieceBaseLevel));
    InitializeLevelSpecificData();
    match = FigureMatch::Advanced;
  } else {
    // Also reached for the same level with another template and for a negative stored level
    // number. The base level is not raised here.
    InitializeLevelSpecificData();
    match = FigureMatch::Dropped;
  }
  FigureLevelNumber = levelNumber;
  FigureTemplateNumber = templateNumber;
  return match;
}

int ArchiveStatus::AddLevelFailCount(int virtualLevelIndex) {
  int count = GetLevelFailCount(virtualLevelIndex) + 1;
  _levelFailCount.Set(virtualLevelIndex, count);
  return count;
}

void ArchiveStatus::SetBlockPieceAt(int positionID, QZBlockPieceType type) {
  if (type == QZBlockPieceType::None) {
    _retainedBlockPiece.Remove(positionID);
  } else {
    _retainedBlockPiece.Set(positionID, type);
  }
}

bool ArchiveStatus::IsBoardPiece(int positionID, QZBlockPieceType type) {
  return positionID >= 0 && type >= QZBlockPieceType::Level1 && type <= QZBlockPieceType::Level12;
}

int ArchiveStatus::GetAllRetainedBlockPieceCount() const {
  int count = 0;
  for (const auto& [position, type] : _retainedBlockPiece) count += IsBoardPiece(position, type);
  return count;
}

int ArchiveStatus::GetRetainedBlockPieceCount(QZBlockPieceType type) const {
  int count = 0;
  // Each matching entry adds a bool as 0 or 1. Asking for None gives 0, because an entry must also
  // be a board piece to count.
  for (const auto& [position, level] : _retainedBlockPiece) count += level == type && IsBoardPiece(position, level);
  return count;
}

bool ArchiveStatus::HasSpaceToAddBlockPiece() const {
  // With 4 slots, 3 pieces leave room and 4 do not. Entries that are not pieces take up no slot,
  // since the count skips them.
  return GetAllRetainedBlockPieceCount() < Define::SlotCountForMergingBlockPiece;
}

std::optional<std::vector<std::int32_t>> ArchiveStatus::FindBlockPiecePositions(const PieceNeeds* piece) const {
  if (!piece || piece->empty()) return std::nullopt;
  // The loop counts the needs down, so it works on a copy and the caller's map stays intact.
  PieceNeeds needs = *piece;
  std::vector<std::int32_t> positions;
  for (const auto& [position, level] : _retainedBlockPiece) {
    if (!IsBoardPiece(position, level)) continue;
    std::int32_t* count = needs.Find(level);
    // For needs of two Level1 and one Level2, a board visited as 0: Level1, 1: Level2, 2: Level1,
    // 3: Level1 gives positions 0, 1 and 2. Position 3 is passed over because Level1 left the
    // needs when its count reached 0.
    if (!count || *count <= 0) continue;
    positions.push_back(position);
    if (--*count == 0) needs.Remove(level);
  }
  if (!needs.empty()) return std::nullopt;
  return positions;
}

std::string ArchiveStatus::_KeyOfLevelGemBonus(int virtualLevelIndex, int gemBonusIndex) {
  // The dash keeps pairs apart: (1, 23) gives "1-23" and (12, 3) gives "12-3", where plain joining
  // would give "123" for both.
  return std::to_string(virtualLevelIndex) + "-" + std::to_string(gemBonusIndex);
}

void ArchiveStatus::AddLevelGemBonus(int virtualLevelIndex, int gemBonusIndex) {
  _levelGemBonus.Set(_KeyOfLevelGemBonus(virtualLevelIndex, gemBonusIndex), true);
}

bool ArchiveStatus::IsLevelGemBonusExist(int virtualLevelIndex, int gemBonusIndex) const {
  return _levelGemBonus.Contains(_KeyOfLevelGemBonus(virtualLevelIndex, gemBonusIndex));
}

std::int32_t ArchiveStatus::UsableBlockPieceBaseLevel() const {
  return std::clamp(BlockPieceBaseLevel, 0, DescriptorElement::MaxBlockPieceBaseLevel);
}

// AutoTapEnabledNotUsed, MapType and the last reserved fields keep their values.
void ArchiveStatus::_OnClear() {
  _levelFailCount.Clear();
  _retainedBlockPiece.Clear();
  _levelGemBonus.Clear();
  NumberOfBlockPieceCreated = 0;
  OpenedBlockPartCount = 0;
  WheelRotationCount = 0;
  IsNextPartReady = false;
  BlockPartCreated = false;
  NextDailyBonusTimeInShop = tb::DateTime::UtcNow();
  NextDailyBonusTimeInBoosterShop = NextDailyBonusTimeInShop;
  BlockPieceBaseLevel = 0;
  LastOpenedBlockType = QZBlockType::None;
  FigureLevelNumber = 0;
  FigureTemplateNumber = 0;
}

bool ArchiveStatus::_OnLoad(tb::BinaryReader& reader) {
  if (!_ReadInt32Map(reader, _levelFailCount)) return false;
  if (!reader.ReadInt32(OpenedBlockPartCount) || !reader.ReadInt32(WheelRotationCount) ||
      !reader.ReadBool(IsNextPartReady) || !reader.ReadInt32(NumberOfBlockPieceCreated)) {
    return false;
  }
  // Entries go in through Set and not SetBlockPieceAt, so one with level None stays on the board
  // as loaded instead of removing its position. If a position occurs twice, the later level
  // replaces the earlier.
  bool boardRead = _ReadEntries(reader, [&] {
    std::int32_t position = 0, level = 0;
    if (!reader.ReadInt32(position) || !reader.ReadInt32(level)) return false;
    _retainedBlockPiece.Set(position, static_cast<QZBlockPieceType>(level));
    return true;
  });
  if (!boardRead || !reader.ReadBool(BlockPartCreated) || !_ReadUtcTime(reader, NextDailyBonusTimeInShop) ||
      !_ReadUtcTime(reader, NextDailyBonusTimeInBoosterShop)) {
    return false;
  }
  bool bonusRead = _ReadEntries(reader, [&] {
    std::string key;
    bool taken = false;
    if (!reader.ReadString(key) || !reader.ReadBool(taken)) return false;
    _levelGemBonus.Set(key, taken);
    return true;
  });
  std::int32_t lastOpened = 0;
  if (!bonusRead || !reader.ReadInt32(BlockPieceBaseLevel) || !reader.ReadInt32(lastOpened)) return false;
  LastOpenedBlockType = static_cast<QZBlockType>(lastOpened);
  // Older files may end here; the owner of the per-figure fields is then unknown.
  if (!reader.ReadInt32(FigureLevelNumber) || !reader.ReadInt32(FigureTemplateNumber))
    FigureLevelNumber = FigureTemplateNumber = 0;
  // The load succeeds even without the figure fields; MatchFigureTo then finds level number 0 and
  // answers Claimed.
  return true;
}

bool ArchiveStatus::_OnSave(tb::BinaryWriter& writer) {
  _WriteInt32Map(writer, _levelFailCount);
  writer.WriteInt32(OpenedBlockPartCount);
  writer.WriteInt32(WheelRotationCount);
  writer.WriteBool(IsNextPartReady);
  writer.WriteInt32(NumberOfBlockPieceCreated);
  // The size goes before the entries because nothing in the data marks where the list ends.
  writer.WriteInt32(static_cast<std::int32_t>(_retainedBlockPiece.size()));
  for (const auto& [position, level] : _retainedBlockPiece) {
    writer.WriteInt32(position);
    writer.WriteInt32(static_cast<std::int32_t>(level));
  }
  writer.WriteBool(BlockPartCreated);
  _WriteUtcTime(writer, NextDailyBonusTimeInShop);
  _WriteUtcTime(writer, NextDailyBonusTimeInBoosterShop);
  writer.WriteInt32(static_cast<std::int32_t>(_levelGemBonus.size()));
  for (const auto& [key, taken] : _levelGemBonus) {
    writer.WriteString(key);
    writer.WriteBool(taken);
  }
  writer.WriteInt32(BlockPieceBaseLevel);
  writer.WriteInt32(static_cast<std::int32_t>(LastOpenedBlockType));
  // The order is part of the file layout: the figure fields must come first, as _OnLoad reads just
  // those two and leaves the last two unread.
  for (std::int32_t reserved : {FigureLevelNumber, FigureTemplateNumber, reserved4, reserved5})
    writer.WriteInt32(reserved);
  return true;
}
