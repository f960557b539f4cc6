// When the player was last active on one map ("qeldata_m_<n>"; no version
// field). The build task stamps it on pause, quit and level start and reads
// the elapsed time for offline income; the far-future default means never.
#pragma once

#include <cstdint>

#include "foundation/FileArchiveBase.h"

class ArchiveMapStatus : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x243F769E;
  static constexpr double kNeverActiveDays = 36500;

  ArchiveMapStatus();

  // Memory only; the caller saves with ArchiveManager::SaveArchiveMapStatus.
  void SaveLastActiveTimeToNow() { _lastActiveTime = tb::DateTime::UtcNow(); }
  // 0 when the last active time is now or later (which includes "never").
  float GetElapsedSecondsFromLastActiveTime() const;
  const tb::DateTime& LastActiveTime() const { return _lastActiveTime; }

 protected:
  void _OnClear() override { _lastActiveTime = tb::DateTime::UtcNow().AddDays(kNeverActiveDays); }
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  tb::DateTime _lastActiveTime;
  std::int32_t reserved2 = 0, reserved3 = 0, reserved4 = 0, reserved5 = 0;
};
