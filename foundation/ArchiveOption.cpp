/*
 * Stores the player's settings as a plain run of values without names, so _OnLoad and _OnSave must
 * go through them in the same order.
 */
#include "foundation/ArchiveOption.h"

ArchiveOption::ArchiveOption()
    : FileArchiveBase(kSignature, kVersion), _firstInstallationDate(tb::DateTime::UtcNow()) {}

// The date, the hand-trail switch and the reserved fields keep their values.
void ArchiveOption::_OnClear() {
  _sfx = true;
  _vibration = true;
}

bool ArchiveOption::_OnLoad(tb::BinaryReader& reader) {
  // The chain stops at the first value that cannot be read, so a file that ends early fails the
  // load.
  return reader.ReadBool(_sfx) && reader.ReadBool(_vibration) && _ReadUtcTime(reader, _firstInstallationDate) &&
         reader.ReadBool(_showHandTrailOnPlaying) && reader.ReadInt32(_reserved1) && reader.ReadInt32(_reserved2) &&
         reader.ReadInt32(_reserved3) && reader.ReadInt32(_reserved4) && reader.ReadInt32(_reserved5);
}

bool ArchiveOption::_OnSave(tb::BinaryWriter& writer) {
  writer.WriteBool(_sfx);
  writer.WriteBool(_vibration);
  _WriteUtcTime(writer, _firstInstallationDate);
  writer.WriteBool(_showHandTrailOnPlaying);
  for (std::int32_t reserved : {_reserved1, _reserved2, _reserved3, _reserved4, _reserved5})
    writer.WriteInt32(reserved);
  return true;
}
