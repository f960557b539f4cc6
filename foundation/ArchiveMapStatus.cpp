/*
 * Measures how long ago a map was last active and stores that moment in UTC.
 */
#include "foundation/ArchiveMapStatus.h"

ArchiveMapStatus::ArchiveMapStatus() : FileArchiveBase(kSignature) { _OnClear(); }

float ArchiveMapStatus::GetElapsedSecondsFromLastActiveTime() const {
  tb::DateTime now = tb::DateTime::UtcNow();
  if (_lastActiveTime >= now) return 0.0f;
  return static_cast<float>(tb::DateTime::SecondsBetween(_lastActiveTime, now));
}

bool ArchiveMapStatus::_OnLoad(tb::BinaryReader& reader) { return _ReadUtcTime(reader, _lastActiveTime); }

bool ArchiveMapStatus::_OnSave(tb::BinaryWriter& writer) {
  _WriteUtcTime(writer, _lastActiveTime);
  // These follow the time in the file; _OnLoad stops after the time and does not read them back.
  for (std::int32_t reserved : {reserved2, reserved3, reserved4, reserved5}) writer.WriteInt32(reserved);
  return true;
}
