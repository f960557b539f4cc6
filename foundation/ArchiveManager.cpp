/*
 * Resolves the path of each save file, loads every archive from its path and writes an archive
 * back when a caller asks. Initialize has to run first: it fills the paths, and _Save refuses an
 * empty path, so an earlier request writes nothing. The map archives and their paths sit in two
 * parallel vectors, and _currentMap picks the entry that MapStatus and SaveArchiveMapStatus work
 * on. The other archives exist from construction, so their accessors return valid references even
 * before loading.
 */
#include "foundation/ArchiveManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/File.h"
#include "foundation/Define.h"
#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(ArchiveManager);

ArchiveManager::ArchiveManager()
    : _archiveItems(std::make_unique<ArchiveItems>()),
      _archiveBoosterStatus(std::make_unique<ArchiveBoosterStatus>()),
      _archiveOption(std::make_unique<ArchiveOption>()),
      _archiveStatus(std::make_unique<ArchiveStatus>()),
      _archiveTutorial(std::make_unique<ArchiveTutorial>()),
      _archiveLevelLog(std::make_unique<ArchiveLevelLog>()),
      _archiveGalleryIncome(std::make_unique<ArchiveGalleryIncome>()) {}

void ArchiveManager::Initialize() {
  _Initialize();
  // Started is set only after every archive has been through its load, also when some of them fell
  // back to defaults.
  _status = ManagerStatus::Started;
}

void ArchiveManager::_Initialize() {
  _pathArchiveItems = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveItems);
  _pathArchiveBoosterStatus = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveBoosterStatus);
  _pathArchiveOption = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveOption);
  _pathArchiveStatus = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveStatus);
  _pathArchiveTutorial = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveTutorial);
  _pathArchiveLevelLog = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveLevelLog);
  _pathArchiveGalleryIncome = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveGalleryIncome);

  // A missing map file means "never active" and is not written here.
  _pathArchiveMapStatus.clear();
  _archiveMapStatus.clear();
  // Map files are numbered from 1 but the vectors are indexed from 0, so index 0 goes with the
  // name ending in "_1" and index 2 with "_3".
  int number = 1;
  for ([[maybe_unused]] auto map : DescriptorElement::GetAllMaps()) {
    std::string path =
        UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveMapStatus) + "_" + std::to_string(number++);
    auto archive = std::make_unique<ArchiveMapStatus>();
    _LoadOrSetAside(*archive, path);
    // Path and archive are pushed in the same pass, so one index fits both vectors;
    // _SaveArchiveMapStatus depends on that.
    _pathArchiveMapStatus.push_back(std::move(path));
    _archiveMapStatus.push_back(std::move(archive));
  }

  // Any failed load ends here, not just a missing file. The balances must be set before the save,
  // or the new file would hold the archive's own defaults instead.
  if (!_LoadOrSetAside(*_archiveItems, _pathArchiveItems)) {
    _archiveItems->SetMoney(Define::DefaultMoneyAtGameInstall);
    _archiveItems->SetGem(Define::DefaultGemAtGameInstall);
    SaveArchiveItems();
  }
  if (!_LoadOrSetAside(*_archiveBoosterStatus, _pathArchiveBoosterStatus)) SaveArchiveBoosterStatus();
  if (!_LoadOrSetAside(*_archiveOption, _pathArchiveOption)) SaveArchiveOption();
  if (!_LoadOrSetAside(*_archiveStatus, _pathArchiveStatus)) SaveArchiveStatus();
  if (!_LoadOrSetAside(*_archiveTutorial, _pathArchiveTutorial)) SaveArchiveTutorial();
  if (!_LoadOrSetAside(*_archiveLevelLog, _pathArchiveLevelLog)) SaveArchiveLevelLog();
  if (!_LoadOrSetAside(*_archiveGalleryIncome, _pathArchiveGalleryIncome)) SaveArchiveGalleryIncome();
}

// Gives true only for a loaded file. Missing, unreadable and damaged files all give false, so a
// caller can handle them in one branch that falls back to defaults.
bool ArchiveManager::_LoadOrSetAside(FileArchiveBase& archive, const std::string& path) {
  using Result = FileArchiveBase::LoadResult;
  auto [result, problem] = archive.LoadFrom(path);
  // An unreadable file was reported and kept by the archive itself.
  if (result != Result::Invalid) return result == Result::Loaded;
  std::string error;
  if (auto aside = tb::SetFileAside(path, kSetAsideSuffix, kSetAsideCopies, error)) {
    tb::LogWarning("the save file " + path + " " + problem + "; it was moved to " + aside->string() +
                   " and the defaults take its place");
  } else {
    // This has to happen before the return: _Initialize answers false with an immediate save,
    // which would otherwise put the defaults over the file that could not be moved.
    archive.KeepFile(path);
    tb::LogWarning("the save file " + path + " " + problem + "; it could not be set aside (" + error +
                   "), so it is kept and not written in this run, and the game goes on from the defaults");
  }
  return false;
}

bool ArchiveManager::_Save(FileArchiveBase& archive, const std::string& path) {
  if (path.empty()) return false;
  return archive.Save(path);
}

ArchiveMapStatus* ArchiveManager::MapStatus() {
  // _currentMap starts at 0 even when no map is loaded; the count is then 0 and this check gives
  // null.
  if (_currentMap < 0 || _currentMap >= _MapCount()) return nullptr;
  return _archiveMapStatus[static_cast<std::size_t>(_currentMap)].get();
}

bool ArchiveManager::_SaveArchiveMapStatus(int index) {
  if (index < 0 || index >= _MapCount()) return false;
  if (index >= static_cast<int>(_pathArchiveMapStatus.size())) return false;
  auto at = static_cast<std::size_t>(index);
  return _Save(*_archiveMapStatus[at], _pathArchiveMapStatus[at]);
}

void ArchiveManager::MoveCurrentMapNext() {
  // With three maps the index goes 0, 1, 2 and stays at 2. With none, IsCurrentMapLast holds as 0
  // >= -1, so the index stays 0.
  if (!IsCurrentMapLast()) ++_currentMap;
}

void ArchiveManager::MoveCurrentMapPrevious() {
  if (_currentMap > 0) --_currentMap;
}

void ArchiveManager::MoveCurrentMapTo(DescriptorElement::QZMapType mapType) {
  // Map1 becomes index 0 whatever its enum value is. A type below Map1 gives a negative index and,
  // like one past the last map, leaves the current map unchanged.
  int index = static_cast<int>(mapType) - static_cast<int>(DescriptorElement::QZMapType::Map1);
  if (index >= 0 && index < _MapCount()) _currentMap = index;
}

bool ArchiveManager::_IsLevelExist(int level) const {
  if (!tb::Engine::HasCurrent()) return false;
  std::string path =
      std::string(Define::FolderNameLevel) + "/" + std::string(Define::FileNameLevelPrefix) + std::to_string(level);
  return tb::Engine::Current().resources().Exists(path);
}
