// The ad facade's save file "qeldata_ad": the seconds of play counted toward
// the start-up delay before the first interstitial ever. 28 bytes, little
// endian: signature, version, the count as float64, three float32 reserved
// values that are written and never read.
#pragma once

#include <cstdint>

#include "foundation/FileArchiveBase.h"

class ArchiveADStatus : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x1233FE76;
  static constexpr std::int32_t kVersion = 1;
  static constexpr std::size_t kFileBytes = 28;

  ArchiveADStatus() : FileArchiveBase(kSignature, kVersion) {}

  float ElapsedForInterstitialADDelay = 0.0f;
  float reserved1 = 0.0f;
  float reserved2 = 0.0f;
  float reserved3 = 0.0f;

 protected:
  void _OnClear() override { ElapsedForInterstitialADDelay = 0.0f; }
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;
};
