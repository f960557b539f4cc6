// Seconds left on the two timed boosters ("qeldata_b"); 0 means off. The build
// task adds a booster's duration, counts the times down and saves as it goes.
#pragma once

#include <cstdint>

#include "foundation/FileArchiveBase.h"

class ArchiveBoosterStatus : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x42A2B1C5;
  static constexpr std::int32_t kVersion = 1;

  ArchiveBoosterStatus() : FileArchiveBase(kSignature, kVersion) {}

  float BoosterAutoTapRemainedTime = 0.0f;
  float BoosterSpeedUpRemainedTime = 0.0f;

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  float reserved1 = 0.0f, reserved2 = 0.0f, reserved3 = 0.0f;
};
