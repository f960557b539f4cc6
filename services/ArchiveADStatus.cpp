/*
 * Saves the delay count as a float64 ahead of three reserved floats; loading reads back only the
 * count, narrowed to float.
 */
#include "services/ArchiveADStatus.h"

bool ArchiveADStatus::_OnLoad(tb::BinaryReader& reader) {
  return _ReadNarrowedFloat(reader, ElapsedForInterstitialADDelay);
}

bool ArchiveADStatus::_OnSave(tb::BinaryWriter& writer) {
  writer.WriteFloat64(ElapsedForInterstitialADDelay);
  writer.WriteFloat32(reserved1);
  writer.WriteFloat32(reserved2);
  writer.WriteFloat32(reserved3);
  return true;
}
