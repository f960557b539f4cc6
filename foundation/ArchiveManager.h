// The hub's manager of the save archives: owns one object per save file for
// the whole run, loads them all in Initialize (writing defaults where a file is
// missing or damaged; a fresh items file gets money 50 and gems 6) and saves
// each file when a caller that changed it asks. Reached as Managers.Instance.Archive.
//
// A damaged file (read, and found foreign, of another version or cut short) is
// moved aside under a numbered name before the defaults replace it. A file that
// cannot be read at all, or that cannot be moved aside, is kept: that archive
// runs on its defaults in memory and its file is not written in this run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/ArchiveBoosterStatus.h"
#include "foundation/ArchiveGalleryIncome.h"
#include "foundation/ArchiveItems.h"
#include "foundation/ArchiveLevelLog.h"
#include "foundation/ArchiveMapStatus.h"
#include "foundation/ArchiveOption.h"
#include "foundation/ArchiveStatus.h"
#include "foundation/ArchiveTutorial.h"
#include "foundation/DescriptorElement.h"
#include "foundation/IGameManager.h"

class ArchiveManager : public tb::Component, public IGameManager {
 public:
  // A damaged save file is kept under its name plus this and a number (".bad.1",
  // ".bad.2", ...) before it is replaced; at most this many copies.
  static constexpr std::string_view kSetAsideSuffix = ".bad";
  static constexpr int kSetAsideCopies = 5;

  ArchiveManager();

  ManagerStatus status() const override { return _status; }
  void Initialize() override;

  ArchiveItems& Items() { return *_archiveItems; }
  ArchiveBoosterStatus& BoosterStatus() { return *_archiveBoosterStatus; }
  ArchiveOption& Option() { return *_archiveOption; }
  ArchiveStatus& Status() { return *_archiveStatus; }
  ArchiveTutorial& Tutorial() { return *_archiveTutorial; }
  ArchiveLevelLog& LevelLog() { return *_archiveLevelLog; }
  ArchiveGalleryIncome& GalleryIncome() { return *_archiveGalleryIncome; }
  // The current map's archive; null when the current map has none.
  ArchiveMapStatus* MapStatus();

  // Each writes its file; false (and nothing written) before Initialize, and
  // false (logged, memory kept) when the file system refuses.
  bool SaveArchiveItems() { return _Save(*_archiveItems, _pathArchiveItems); }
  bool SaveArchiveBoosterStatus() { return _Save(*_archiveBoosterStatus, _pathArchiveBoosterStatus); }
  bool SaveArchiveOption() { return _Save(*_archiveOption, _pathArchiveOption); }
  bool SaveArchiveStatus() { return _Save(*_archiveStatus, _pathArchiveStatus); }
  bool SaveArchiveTutorial() { return _Save(*_archiveTutorial, _pathArchiveTutorial); }
  bool SaveArchiveLevelLog() { return _Save(*_archiveLevelLog, _pathArchiveLevelLog); }
  bool SaveArchiveGalleryIncome() { return _Save(*_archiveGalleryIncome, _pathArchiveGalleryIncome); }
  bool SaveArchiveMapStatus() { return _SaveArchiveMapStatus(_currentMap); }
  bool _SaveArchiveMapStatus(int index);

  int GetCurrentMapIndex() const { return _currentMap; }
  bool IsCurrentMapLast() const { return _currentMap >= _MapCount() - 1; }
  bool IsCurrentMapFirst() const { return _currentMap <= 0; }
  void MoveCurrentMapNext();
  void MoveCurrentMapPrevious();
  void MoveCurrentMapTo(DescriptorElement::QZMapType mapType);

  // Whether the template "Levels/Level<level>" exists in the resources.
  bool _IsLevelExist(int level) const;

  // Load; a damaged file is set aside before defaults replace it, one that
  // cannot be read or set aside is kept (not written this run). Logs either.
  // The level manager loads its two files the same way.
  static bool _LoadOrSetAside(FileArchiveBase& archive, const std::string& path);

 private:
  void _Initialize();
  static bool _Save(FileArchiveBase& archive, const std::string& path);
  int _MapCount() const { return static_cast<int>(_archiveMapStatus.size()); }

  ManagerStatus _status = ManagerStatus::Shutdown;
  std::string _pathArchiveItems;
  std::string _pathArchiveBoosterStatus;
  std::string _pathArchiveOption;
  std::string _pathArchiveStatus;
  std::string _pathArchiveTutorial;
  std::string _pathArchiveLevelLog;
  std::string _pathArchiveGalleryIncome;
  std::vector<std::string> _pathArchiveMapStatus;
  std::unique_ptr<ArchiveItems> _archiveItems;
  std::unique_ptr<ArchiveBoosterStatus> _archiveBoosterStatus;
  std::unique_ptr<ArchiveOption> _archiveOption;
  std::unique_ptr<ArchiveStatus> _archiveStatus;
  std::unique_ptr<ArchiveTutorial> _archiveTutorial;
  std::unique_ptr<ArchiveLevelLog> _archiveLevelLog;
  std::unique_ptr<ArchiveGalleryIncome> _archiveGalleryIncome;
  std::vector<std::unique_ptr<ArchiveMapStatus>> _archiveMapStatus;
  int _currentMap = 0;
};
