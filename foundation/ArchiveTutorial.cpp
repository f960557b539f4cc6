/*
 * Counts how often tutorials were shown in three tables, keyed by tutorial ID, by real level index
 * and by a pair of both joined as text. The merge and drag-and-install tutorials have no table of
 * their own: the virtual level index is added to a base ID and the count goes into the table by
 * ID. Loading and saving must go through the tables in the same order.
 */
#include "foundation/ArchiveTutorial.h"

#include "foundation/Define.h"

int ArchiveTutorial::_GetTutorialIDMerge(int virtualLevelIndex) {
  // Index 0 gives ID 100001 and index 4 gives 100005, so each virtual level has its own count.
  return virtualLevelIndex + Define::TutorialIDMergeBlockPieceBase;
}

int ArchiveTutorial::_GetTutorialIDDragAndInstall(int virtualLevelIndex) {
  return virtualLevelIndex + Define::TutorialIDDragAndInstallBase;
}

int ArchiveTutorial::GetTutorialMergeShowCount(int virtualLevelIndex) const {
  return GetTutorialShowCountForTutorialID(_GetTutorialIDMerge(virtualLevelIndex));
}

void ArchiveTutorial::AddTutorialMergeShowCouint(int virtualLevelIndex, int count) {
  AddTutorialShowCountForTutorialID(_GetTutorialIDMerge(virtualLevelIndex), count);
}

int ArchiveTutorial::GetTutorialDragAndInstallShowCount(int virtualLevelIndex) const {
  return GetTutorialShowCountForTutorialID(_GetTutorialIDDragAndInstall(virtualLevelIndex));
}

void ArchiveTutorial::AddTutorialDragAndInstallShowCount(int virtualLevelIndex, int count) {
  AddTutorialShowCountForTutorialID(_GetTutorialIDDragAndInstall(virtualLevelIndex), count);
}

// Reads the table keyed by pairs, which is separate from the one behind the overload with a single
// ID; a count added to one does not show up in the other.
int ArchiveTutorial::GetTutorialShowCountForTutorialID(int realLevelIndex, int id) const {
  return _tutorialCTAShownCount.Get(_ToKeyForTwoInt(realLevelIndex, id), 0);
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(int realLevelIndex, int id, int newCount) {
  // Adding 1 and then 2 for (3, 1002) leaves 3 under "3-1002".
  _tutorialCTAShownCount[_ToKeyForTwoInt(realLevelIndex, id)] += newCount;
}

std::string ArchiveTutorial::_ToKeyForTwoInt(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

void ArchiveTutorial::_OnClear() {
  _tutorialLevelShownCount.Clear();
  _tutorialCTAShownCount.Clear();
  _tutorialIDShownCount.Clear();
}

bool ArchiveTutorial::_OnLoad(tb::BinaryReader& reader) {
  if (!_ReadInt32Map(reader, _tutorialLevelShownCount)) return false;
  bool ctaRead = _ReadEntries(reader, [&] {
    std::string key;
    std::int32_t count = 0;
    if (!reader.ReadString(key) || !reader.ReadInt32(count)) return false;
    _tutorialCTAShownCount.Set(key, count);
    return true;
  });
  return ctaRead && _ReadInt32Map(reader, _tutorialIDShownCount);
}

bool ArchiveTutorial::_OnSave(tb::BinaryWriter& writer) {
  _WriteInt32Map(writer, _tutorialLevelShownCount);
  writer.WriteInt32(static_cast<std::int32_t>(_tutorialCTAShownCount.size()));
  for (const auto& [key, count] : _tutorialCTAShownCount) {
    writer.WriteString(key);
    writer.WriteInt32(count);
  }
  _WriteInt32Map(writer, _tutorialIDShownCount);
  // Written after the tables; _OnLoad ends with the last table and does not read them.
  for (std::int32_t reserved : {reserved1, reserved2, reserved3}) writer.WriteInt32(reserved);
  return true;
}
