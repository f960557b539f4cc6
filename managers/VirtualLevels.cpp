/*
 * Picks the level to play by walking a saved order of zero-based template indices, and records
 * what was cleared. Initialize counts the templates, loads both archives, derives the virtual
 * index and the level type from the progress, and rebuilds an order that no longer fits. After
 * that the current slot yields the path, and moving on advances the slot, switches to a bonus
 * level or rebuilds the order. A clear must be marked before the move, which decides from the
 * values the clear updates.
 */
#include "managers/VirtualLevels.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UtilShuffler.h"

// ---- Files ----

void VirtualLevels::ArchiveVirtualLevelOrder::_OnClear() {
  totalUsedRealLevelCount = 0;
  realLevelIndexOrder.clear();
}

bool VirtualLevels::ArchiveVirtualLevelOrder::_OnLoad(tb::BinaryReader& reader) {
  if (!reader.ReadInt32(totalUsedRealLevelCount)) return false;
  return _ReadEntries(reader, [&] {
    std::int32_t index = 0;
    if (!reader.ReadInt32(index)) return false;
    realLevelIndexOrder.push_back(index);
    return true;
  });
}

bool VirtualLevels::ArchiveVirtualLevelOrder::_OnSave(tb::BinaryWriter& writer) {
  writer.WriteInt32(totalUsedRealLevelCount);
  // The count goes ahead of the entries so that loading can tell how many follow.
  writer.WriteInt32(static_cast<std::int32_t>(realLevelIndexOrder.size()));
  for (std::int32_t index : realLevelIndexOrder) writer.WriteInt32(index);
  return true;
}

void VirtualLevels::ArchiveVirtualLevelStatus::_OnClear() {
  lastClearedRealLevelIndex = -1;
  lastClearedVirtualLevelIndex = -1;
  currentIndexInLevelOrder = 0;
  lastClearedBonusRealLevelIndex = -1;
  levelClearCountAfterLastBonusLevel = 0;
}

bool VirtualLevels::ArchiveVirtualLevelStatus::_OnLoad(tb::BinaryReader& reader) {
  // Pointers let the loop fill the members themselves, in the order _OnSave writes them. A failed
  // read returns false but keeps the fields read before it.
  for (std::int32_t* field :
       {&lastClearedRealLevelIndex, &lastClearedVirtualLevelIndex, &currentIndexInLevelOrder,
        &lastClearedBonusRealLevelIndex, &levelClearCountAfterLastBonusLevel, &reserved1, &reserved2, &reserved3})
    if (!reader.ReadInt32(*field)) return false;
  return true;
}

bool VirtualLevels::ArchiveVirtualLevelStatus::_OnSave(tb::BinaryWriter& writer) {
  for (std::int32_t field :
       {lastClearedRealLevelIndex, lastClearedVirtualLevelIndex, currentIndexInLevelOrder,
        lastClearedBonusRealLevelIndex, levelClearCountAfterLastBonusLevel, reserved1, reserved2, reserved3})
    writer.WriteInt32(field);
  return true;
}

// ---- Templates ----

std::string VirtualLevels::PathOf(const std::string& folderName, int levelNumber) {
  return folderName + "/" + std::string(Define::FileNameLevelPrefix) + std::to_string(levelNumber);
}

bool VirtualLevels::_IsLevelExistInFolder(int level, const std::string& folderName) {
  // Without a current engine each level counts as missing, so the template counts come out as 0.
  return tb::Engine::HasCurrent() && tb::Engine::Current().resources().Exists(PathOf(folderName, level));
}

int VirtualLevels::_CalculateMaxLevelInFolder(const std::string& folderName) {
  if (_IsLevelExistInFolder(kMaxLevelCount, folderName)) return kMaxLevelCount;
  // From here on hi is a number found missing, while lo is either 1, still untested, or found to
  // exist. Three templates end the search at lo = 3, hi = 4 and give 3; an empty folder ends it at
  // lo = 1, which the final test turns into 0.
  int lo = 1, hi = kMaxLevelCount;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (_IsLevelExistInFolder(mid, folderName))
      lo = mid;
    else
      hi = mid;
  }
  if (_IsLevelExistInFolder(hi, folderName)) return hi;
  return _IsLevelExistInFolder(lo, folderName) ? lo : 0;
}

// ---- Start-up ----

void VirtualLevels::Initialize() {
  Cleanup();
  const int totalRealLevelCount = _CalculateMaxLevelInFolder(std::string(Define::FolderNameLevel));
  _totalBonusLevelCount = _CalculateMaxLevelInFolder(std::string(Define::FolderNameBonusLevel));
  _pathVirtualLevelOrder = UmbGlobal::GetArchivePathForSavingFile(FILENAME_VIRTUAL_LEVEL_ORDER);
  _pathVirtualLevelStatus = UmbGlobal::GetArchivePathForSavingFile(FILENAME_VIRTUAL_LEVEL_STATUS);
  // A missing or damaged file (set aside first) is written at once with what
  // could be read, so that the progress on disk is whole again.
  if (!ArchiveManager::_LoadOrSetAside(_archiveVirtualLevelStatus, _pathVirtualLevelStatus)) _SaveStatus();
  if (!ArchiveManager::_LoadOrSetAside(_archiveVirtualLevelOrder, _pathVirtualLevelOrder)) _SaveOrder();

  ArchiveVirtualLevelStatus& s = _archiveVirtualLevelStatus;
  // The level type is not stored, so it is derived here: with bonus levels on and a period of 5,
  // four normal levels cleared since the last bonus mean that a bonus level is due.
  _currentPlayingLevelType = _UseBonusLevel && s.levelClearCountAfterLastBonusLevel >= BONUS_LEVEL_PERIOD - 1
                                 ? LevelType::LevelBonus
                                 : LevelType::LevelNormal;
  _currentBonusRealLevelIndex = _NextBonusRealLevelIndex();
  currentPlayingVirtualLevelIndex = s.lastClearedVirtualLevelIndex + 1;

  if (IsDebugTestLevel) {
    // The emptied order forces the rebuild below, which starts at the test level: with enough
    // templates, test index 3 gives last cleared 2 and the order 3, 4, 5 and so on. That rebuild
    // saves both files, so the test start replaces the stored progress.
    _archiveVirtualLevelOrder.Cleanup();
    s.Cleanup();
    _currentPlayingLevelType = _testPlayingLevelType;
    _currentBonusRealLevelIndex = _testBonusRealLevelIndex;
    s.lastClearedRealLevelIndex = _testRealLevelIndex - 1;
    s.lastClearedVirtualLevelIndex = _testRealLevelIndex - 1;
  }

  // Progress below "none cleared" is damage: nothing counts as cleared, and
  // the order is rebuilt from there.
  const bool damagedProgress = s.lastClearedRealLevelIndex < -1;
  if (damagedProgress) s.lastClearedRealLevelIndex = -1;
  if (damagedProgress || _OrderNeedsRebuild(totalRealLevelCount)) _RebuildRealLevelIndexOrder(totalRealLevelCount);
}

// The loaded order serves only when it has a current slot, was built for the
// templates there are while some remain unplayed, and names only templates
// that exist. A damaged or stale file would otherwise leave the player with a
// level that never loads, at every start.
bool VirtualLevels::_OrderNeedsRebuild(int total) const {
  const ArchiveVirtualLevelOrder& order = _archiveVirtualLevelOrder;
  const ArchiveVirtualLevelStatus& s = _archiveVirtualLevelStatus;
  const int length = static_cast<int>(order.realLevelIndexOrder.size());
  const int slot = s.currentIndexInLevelOrder;
  if (length == 0 || slot >= length) return true;
  // The number of templates changed while some are uncleared: an order built for 20, with 25
  // present now and index 7 cleared last, is rebuilt from 8 so that the new ones get their turn.
  if (s.lastClearedRealLevelIndex + 1 < total && total != order.totalUsedRealLevelCount) return true;
  if (slot < 0) return true;
  // Without templates nothing can be played anyway; the order is kept for when they are back.
  if (total <= 0) return false;
  if (s.lastClearedRealLevelIndex >= total && total != order.totalUsedRealLevelCount) return true;
  // Catches what the counts let through: an order built for 25, with index 19 cleared last and 20
  // templates left, passes both tests above although its entries 20 to 24 no longer exist.
  return std::any_of(order.realLevelIndexOrder.begin(), order.realLevelIndexOrder.end(),
                     [total](std::int32_t r) { return r < 0 || r >= total; });
}

void VirtualLevels::_RebuildRealLevelIndexOrder(int totalRealLevelCount) {
  ArchiveVirtualLevelOrder& order = _archiveVirtualLevelOrder;
  ArchiveVirtualLevelStatus& s = _archiveVirtualLevelStatus;
  // _AdvanceSlot passes in totalUsedRealLevelCount, which this call resets; the number survives
  // because the parameter is a copy.
  order.Cleanup();
  const int total = totalRealLevelCount;
  // Uncleared templates come first, ascending: 10 templates with index 6 cleared last give 7, 8,
  // 9. Once index 9 is cleared, the other branch lists them all again, less the excluded ones at
  // the start.
  if (s.lastClearedRealLevelIndex < total - 1) {
    for (int r = std::max(s.lastClearedRealLevelIndex + 1, 0); r < total; ++r) order.realLevelIndexOrder.push_back(r);
  } else {
    for (int r = std::max(_EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING, 0); r < total; ++r)
      order.realLevelIndexOrder.push_back(r);
    if (_shuffleLevels) {
      const int swaps = total <= 100    ? 5 * total
                        : total <= 300  ? 4 * total
                        : total <= 600  ? 3 * total
                        : total <= 1000 ? 2 * total
                                        : total;
      UtilShuffler::ShuffleList(order.realLevelIndexOrder, swaps);
    }
  }
  order.totalUsedRealLevelCount = total;
  s.currentIndexInLevelOrder = 0;
  _SaveOrder();
  _SaveStatus();
}

void VirtualLevels::Cleanup() {
  _archiveVirtualLevelOrder.Cleanup();
  _SaveOrder();
}

void VirtualLevels::CleanupForEaseUserData() {
  // Only the archives are reset; the virtual index and level type in memory stay. With the order
  // empty, a normal level has no path until Initialize rebuilds it.
  _archiveVirtualLevelOrder.Cleanup();
  _archiveVirtualLevelStatus.Cleanup();
  _SaveOrder();
  _SaveStatus();
}

// A bonus index outside the bonus templates starts over at the first.
int VirtualLevels::_NextBonusRealLevelIndex() const {
  const int next = _archiveVirtualLevelStatus.lastClearedBonusRealLevelIndex + 1;
  return next < 0 || next >= _totalBonusLevelCount ? 0 : next;
}

// ---- Reading ----

bool VirtualLevels::IndexOrderToRealLevelIndex(int indexInOrder, int& realLevelIndex) const {
  const auto& list = _archiveVirtualLevelOrder.realLevelIndexOrder;
  if (indexInOrder < 0 || indexInOrder >= static_cast<int>(list.size())) {
    // Set on failure too, because GetRealLevelIndexForIndexInOrder ignores the result and returns
    // this value.
    realLevelIndex = -1;
    return false;
  }
  realLevelIndex = list[static_cast<std::size_t>(indexInOrder)];
  return true;
}

int VirtualLevels::GetRealLevelIndexForIndexInOrder(int indexOfOrder) const {
  int real = -1;
  IndexOrderToRealLevelIndex(indexOfOrder, real);
  return real;
}

std::string VirtualLevels::GetPathOfCurrentPlayingLevel() const {
  switch (_currentPlayingLevelType) {
    case LevelType::LevelBonus:
      return PathOf(std::string(Define::FolderNameBonusLevel), _currentBonusRealLevelIndex + 1);
    case LevelType::LevelNormal: {
      int real = -1;
      if (!IndexOrderToRealLevelIndex(_archiveVirtualLevelStatus.currentIndexInLevelOrder, real)) return {};
      return PathOf(std::string(Define::FolderNameLevel), real + 1);
    }
    default:
      return {};
  }
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfNormal() const {
  const int v = currentPlayingVirtualLevelIndex;
  if (BONUS_LEVEL_PERIOD <= 0 || !_UseBonusLevel) return v;
  // Subtracts the bonus levels up to and including v. With a period of 5, v = 3 gives 3, the bonus
  // level at v = 4 also gives 3, and v = 5 gives 4. The check above keeps a period of 0 out of the
  // division.
  return v - (v + 1) / BONUS_LEVEL_PERIOD;
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfBonus() const {
  const int v = currentPlayingVirtualLevelIndex;
  if (BONUS_LEVEL_PERIOD <= 0 || !_UseBonusLevel) return v;
  return (v + 1) / BONUS_LEVEL_PERIOD;
}

// ---- Progress ----

void VirtualLevels::NotifyCurrentLevelCleared() {
  if (_MarkCurrentLevelCleared()) _SaveStatus();
}

void VirtualLevels::MoveToNextVirtualLevel() {
  if (_MoveToNext() == Move::Advanced) _SaveStatus();
}

void VirtualLevels::NotifyCurrentLevelClearedAndMoveNext() {
  const bool cleared = _MarkCurrentLevelCleared();
  const Move move = _MoveToNext();
  // A rebuild has already saved both files, the clear included. That leaves an advanced slot to
  // save, or a clear whose move only switched to a bonus level.
  if (move == Move::Advanced || (cleared && move == Move::Unchanged)) _SaveStatus();
}

bool VirtualLevels::_MarkCurrentLevelCleared() {
  ArchiveVirtualLevelStatus& s = _archiveVirtualLevelStatus;
  if (_currentPlayingLevelType == LevelType::LevelBonus) {
    s.lastClearedBonusRealLevelIndex = _currentBonusRealLevelIndex;
    s.levelClearCountAfterLastBonusLevel = 0;
    return true;
  }
  if (_currentPlayingLevelType != LevelType::LevelNormal) return false;
  int real = -1;
  if (!IndexOrderToRealLevelIndex(s.currentIndexInLevelOrder, real)) return false;
  // A replay must not lower this mark: with 10 templates cleared, replaying index 3 keeps 9,
  // whereas storing 3 would make the next rebuild treat 4 to 9 as uncleared.
  s.lastClearedRealLevelIndex = std::max(s.lastClearedRealLevelIndex, real);
  s.lastClearedVirtualLevelIndex = currentPlayingVirtualLevelIndex;
  s.levelClearCountAfterLastBonusLevel += 1;
  return true;
}

VirtualLevels::Move VirtualLevels::_MoveToNext() {
  Move move = Move::Unchanged;
  if (_currentPlayingLevelType == LevelType::LevelNormal && _UseBonusLevel) {
    if (_archiveVirtualLevelStatus.levelClearCountAfterLastBonusLevel < BONUS_LEVEL_PERIOD - 1) {
      move = _AdvanceSlot();
    } else {
      // The slot stays on the normal level just left while the bonus level is played; leaving the
      // bonus level takes the branch below, which advances it.
      _currentPlayingLevelType = LevelType::LevelBonus;
      _currentBonusRealLevelIndex = _NextBonusRealLevelIndex();
    }
  } else {
    move = _AdvanceSlot();
    _currentPlayingLevelType = LevelType::LevelNormal;
  }
  currentPlayingVirtualLevelIndex += 1;
  return move;
}

VirtualLevels::Move VirtualLevels::_AdvanceSlot() {
  ArchiveVirtualLevelStatus& s = _archiveVirtualLevelStatus;
  if (s.currentIndexInLevelOrder + 1 < static_cast<int>(_archiveVirtualLevelOrder.realLevelIndexOrder.size())) {
    s.currentIndexInLevelOrder += 1;
    return Move::Advanced;
  }
  // The folder is not counted again here, so templates that appear during a run join the order at
  // the next Initialize.
  _RebuildRealLevelIndexOrder(_archiveVirtualLevelOrder.totalUsedRealLevelCount);
  return Move::Rebuilt;
}

int VirtualLevels::CurrentTemplateNumber() const {
  // Adding 1 before the sign change keeps the first bonus template, index 0, apart from the 0 that
  // means none.
  if (_currentPlayingLevelType == LevelType::LevelBonus) return -(_currentBonusRealLevelIndex + 1);
  int real = -1;
  if (_currentPlayingLevelType != LevelType::LevelNormal ||
      !IndexOrderToRealLevelIndex(_archiveVirtualLevelStatus.currentIndexInLevelOrder, real))
    return 0;
  return real + 1;
}
