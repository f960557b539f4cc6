// The player's settings ("qeldata1"): sound effects, vibration, the first
// installation date and the hand-trail switch. The settings window flips and
// saves them; the sound and haptic managers read them before every request.
#pragma once

#include <cstdint>

#include "foundation/FileArchiveBase.h"

class ArchiveOption : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x1DC53F3E;
  static constexpr std::int32_t kVersion = 1;

  // The first installation date is the UTC time of construction.
  ArchiveOption();

  bool Sfx() const { return _sfx; }
  void SetSfx(bool value) { _sfx = value; }
  bool Vibration() const { return _vibration; }
  void SetVibration(bool value) { _vibration = value; }
  bool ShowHandTrailOnPlaying() const { return _showHandTrailOnPlaying; }
  void SetShowHandTrailOnPlaying(bool value) { _showHandTrailOnPlaying = value; }
  const tb::DateTime& FirstInstallationDate() const { return _firstInstallationDate; }

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  bool _sfx = true;
  bool _vibration = true;
  tb::DateTime _firstInstallationDate;
  bool _showHandTrailOnPlaying = false;
  std::int32_t _reserved1 = 0, _reserved2 = 0, _reserved3 = 0, _reserved4 = 0, _reserved5 = 0;
};
