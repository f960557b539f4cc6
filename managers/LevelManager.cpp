/*
 * Turns the level that VirtualLevels reports as current into a live instance, and brings the saved
 * figure fields in line with that same level. Both take path and number from the sequencer at the
 * time of the call, so Initialize must have run first.
 */
#include "managers/LevelManager.h"

#include "engine/base/Log.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(LevelManager);

tb::SceneObject* LevelManager::_InstantiateCurrentLevel(tb::Transform* parent) {
  const std::string path = GetPathOfCurrentPlayingLevel();
  if (path.empty() || !tb::Engine::HasCurrent()) return nullptr;
  tb::Engine& engine = tb::Engine::Current();
  // A path with no template behind it ends here as a plain null, before any load is tried.
  if (!engine.resources().Exists(path)) return nullptr;
  const tb::SceneObject* prefab = engine.resources().Load(path);
  if (!prefab) return nullptr;
  tb::SceneObject* level = engine.Instantiate(*prefab, parent ? parent->object() : nullptr);
  // One level is played at a time: its template is not kept loaded.
  engine.resources().Release(path);
  return level;
}

void LevelManager::MatchArchiveStatus(ArchiveManager& archive) {
  ArchiveStatus& status = archive.Status();
  // Copied before MatchFigureTo, which may rewrite these fields; the warnings below need the old
  // numbers.
  const int figureLevel = status.FigureLevelNumber, figureTemplate = status.FigureTemplateNumber;
  // The index counts from 0 and the saved level number from 1, so index 4 matches level 5.
  const int levelNumber = GetCurrentVirtualLevelIndex() + 1;
  using Match = ArchiveStatus::FigureMatch;
  const Match match = status.MatchFigureTo(levelNumber, CurrentTemplateNumber());
  // Nothing changed, so no file is written.
  if (match == Match::Same) return;
  const std::string file = UmbGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveStatus);
  const std::string level = "level " + std::to_string(levelNumber) + " (" + GetPathOfCurrentPlayingLevel() + ")";
  // A change that is neither Advanced nor Dropped is saved without a warning.
  if (match == Match::Advanced)
    tb::LogWarning("the save file " + file + " still held the figure of level " + std::to_string(figureLevel) +
                   ": the change to " + level + " was cut short and is finished now");
  else if (match == Match::Dropped)
    tb::LogWarning("the save file " + file + " held the figure of level " + std::to_string(figureLevel) +
                   ", template " + std::to_string(figureTemplate) + ", not of " + level +
                   ": that figure starts with no part");
  archive.SaveArchiveStatus();
}
