/*
 * Clears, loads and saves three per-level counter maps.
 */
#include "foundation/ArchiveLevelLog.h"

void ArchiveLevelLog::_OnClear() {
  _levelLogStart.Clear();
  _levelLogCompleteSuccess.Clear();
  _levelLogCompleteFail.Clear();
}

bool ArchiveLevelLog::_OnLoad(tb::BinaryReader& reader) {
  // Same order as _OnSave: swapping two maps would load, say, failures as successes. The && chain
  // stops at the first failed map and leaves the later ones unread.
  return _ReadInt32Map(reader, _levelLogStart) && _ReadInt32Map(reader, _levelLogCompleteSuccess) &&
         _ReadInt32Map(reader, _levelLogCompleteFail);
}

bool ArchiveLevelLog::_OnSave(tb::BinaryWriter& writer) {
  _WriteInt32Map(writer, _levelLogStart);
  _WriteInt32Map(writer, _levelLogCompleteSuccess);
  _WriteInt32Map(writer, _levelLogCompleteFail);
  for (std::int32_t reserved : {reserved1, reserved2, reserved3}) writer.WriteInt32(reserved);
  return true;
}
