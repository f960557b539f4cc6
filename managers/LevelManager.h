// The hub's level sequencing manager, a thin component over VirtualLevels:
// the play-scene controller installs the current level through it and, after
// a clear, records it and moves on; the economy, the build task and the menus
// read the virtual level index.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "foundation/IGameManager.h"
#include "managers/VirtualLevels.h"

// The root component of a level template, defined by the level flow above.
class QZLevelMapBase;
class ArchiveManager;

class LevelManager : public tb::Component, public IGameManager {
 public:
  using LevelType = VirtualLevels::LevelType;

  ManagerStatus status() const override { return _status; }
  void Initialize() override {
    _virtualLevelManager.Initialize();
    _status = ManagerStatus::Started;
  }
  void _Initialize() { _virtualLevelManager.Initialize(); }

  // A new instance of the current level's template under `parent`, owned by
  // the caller; its T (the level map). Null when the template is missing or
  // lacks a T, and then no instance is left behind. Level templates are not
  // kept loaded.
  template <class T = QZLevelMapBase>
  T* LoadCurrentLevelAndInstall(tb::Transform* parent) {
    tb::SceneObject* level = _InstantiateCurrentLevel(parent);
    if (!level) return nullptr;
    if (T* map = level->GetComponent<T>()) return map;
    tb::DestroyImmediate(level);
    return nullptr;
  }

  std::string GetPathOfCurrentPlayingLevel() const { return _virtualLevelManager.GetPathOfCurrentPlayingLevel(); }
  int GetCurrentPlayingLevelIndexInOrder() const { return _virtualLevelManager.GetCurrentPlayingLevelIndexInOrder(); }
  int GetRealLevelIndexForIndexInOrder(int indexOfOrder) const {
    return _virtualLevelManager.GetRealLevelIndexForIndexInOrder(indexOfOrder);
  }
  int GetCurrentVirtualLevelIndex() const { return _virtualLevelManager.GetCurrentVirtualLevelIndex(); }
  int GetCurrentVirtualLevelIndexOfNormal() const { return _virtualLevelManager.GetCurrentVirtualLevelIndexOfNormal(); }
  int GetCurrentVirtualLevelIndexOfBonus() const { return _virtualLevelManager.GetCurrentVirtualLevelIndexOfBonus(); }
  int GetLastClearedVirtualLevelIndex() const { return _virtualLevelManager.GetLastClearedVirtualLevelIndex(); }
  int GetLastClearedRealLevelIndex() const { return _virtualLevelManager.GetLastClearedRealLevelIndex(); }
  bool IsCurrentLevelBonus() const { return _virtualLevelManager.IsCurrentLevelBonus(); }
  // The kind of the level being played, which the level map reads when it prepares.
  LevelType _currentPlayingLevelType() const { return _virtualLevelManager.currentPlayingLevelType(); }

  void NotifyCurrentLevelCleared() { _virtualLevelManager.NotifyCurrentLevelCleared(); }
  void MoveToNextVirtualLevel() { _virtualLevelManager.MoveToNextVirtualLevel(); }
  void NotifyCurrentLevelClearedAndMoveNext() { _virtualLevelManager.NotifyCurrentLevelClearedAndMoveNext(); }
  int CurrentTemplateNumber() const { return _virtualLevelManager.CurrentTemplateNumber(); }
  // Matches the status archive's per-figure fields to the current level (see
  // ArchiveStatus::MatchFigureTo) and saves them when that changed them; a
  // repair of a level change cut short is logged. Run at start-up.
  void MatchArchiveStatus(ArchiveManager& archive);
  void Cleanup() { _virtualLevelManager.Cleanup(); }
  void CleanupForEaseUserData() { _virtualLevelManager.CleanupForEaseUserData(); }

  VirtualLevels& virtualLevels() { return _virtualLevelManager; }

 private:
  tb::SceneObject* _InstantiateCurrentLevel(tb::Transform* parent);

  ManagerStatus _status = ManagerStatus::Shutdown;
  VirtualLevels _virtualLevelManager;
};
