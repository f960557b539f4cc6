/*
 * Saves two booster times as 64-bit floats and loads them in the same order, turning non-finite
 * values into 0.
 */
#include "foundation/ArchiveBoosterStatus.h"

#include <cmath>

namespace {

// A damaged file must not leave a booster that never runs out (or reads NaN).
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void ArchiveBoosterStatus::_OnClear() {
  BoosterAutoTapRemainedTime = 0.0f;
  BoosterSpeedUpRemainedTime = 0.0f;
}

bool ArchiveBoosterStatus::_OnLoad(tb::BinaryReader& reader) {
  float autoTap = 0.0f, speedUp = 0.0f;
  if (!_ReadNarrowedFloat(reader, autoTap)) return false;
  // Assigned before the second read, so a failure there leaves this time already loaded.
  BoosterAutoTapRemainedTime = Finite(autoTap);
  if (!_ReadNarrowedFloat(reader, speedUp)) return false;
  BoosterSpeedUpRemainedTime = Finite(speedUp);
  return true;
}

bool ArchiveBoosterStatus::_OnSave(tb::BinaryWriter& writer) {
  writer.WriteFloat64(BoosterAutoTapRemainedTime);
  writer.WriteFloat64(BoosterSpeedUpRemainedTime);
  // Written after both times; _OnLoad returns without reading these three.
  for (float reserved : {reserved1, reserved2, reserved3}) writer.WriteFloat32(reserved);
  return true;
}
