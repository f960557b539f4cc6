// Starts, successes and failures per level number ("qeldata_ll"). ControllerGame
// adds one at each start, clear and failure and saves through ArchiveManager.
#pragma once

#include <cstdint>

#include "foundation/FileArchiveBase.h"

class ArchiveLevelLog : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x327A30BA;
  static constexpr std::int32_t kVersion = 1;

  ArchiveLevelLog() : FileArchiveBase(kSignature, kVersion) {}

  // Each adds `count` to the level's counter, creating it at `count`.
  void AddLevelStartLog(int virtualLevel, int count) { _levelLogStart[virtualLevel] += count; }
  void AddLevelCompleteSuccessLog(int virtualLevel, int count) { _levelLogCompleteSuccess[virtualLevel] += count; }
  void AddLevelCompleteFailLog(int virtualLevel, int count) { _levelLogCompleteFail[virtualLevel] += count; }
  // 0 for a level never logged.
  int GetLevelStartLogCount(int virtualLevel) const { return _levelLogStart.Get(virtualLevel, 0); }
  int GetLevelCompleteSuccessLogCount(int virtualLevel) const { return _levelLogCompleteSuccess.Get(virtualLevel, 0); }
  int GetLevelCompleteFailLogCount(int virtualLevel) const { return _levelLogCompleteFail.Get(virtualLevel, 0); }

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  OrderedSlotMap<std::int32_t, std::int32_t> _levelLogStart;
  OrderedSlotMap<std::int32_t, std::int32_t> _levelLogCompleteSuccess;
  OrderedSlotMap<std::int32_t, std::int32_t> _levelLogCompleteFail;
  std::int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0;
};
