/*
 * Takes one level at a time from loading to its outcome. Start leads, a frame later, to
 * PrepareGame, which installs the current level and calls StartGame to run its start routine. The
 * outcome comes in through ProcessSuccess or ProcessFail, which update the archive, fill a result
 * screen and switch the menu mode. The player's choice then passes through _CleanupLevel back to
 * PrepareGame. The global GameState::gameState gates these steps, so it is cleared for the level
 * before each new prepare.
 */
#include "level/ControllerGame.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "level/AnalyticsWrapperBase.h"
#include "level/ControllerUI.h"
#include "level/LevelHub.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfUIInventoryBase.h"
#include "level/QZPfUISettingBase.h"
#include "level/VirtualCamFreeLookHandler.h"

REGISTER_COMPONENT(ControllerGame);

namespace {

using State = GameState::State;
using UIMode = ControllerUI::UIMode;

// Both outcome paths ask this so that a result screen already showing is not filled, counted and
// logged a second time.
bool IsResultMode(UIMode mode) { return mode == UIMode::PlayResultSuccess || mode == UIMode::PlayResultFail; }

// The number of the level being played, counted from 1.
int LevelNumber(const LevelManager* levels) { return (levels ? levels->GetCurrentVirtualLevelIndex() : 0) + 1; }

}  // namespace

void ControllerGame::Describe(tb::Fields<ControllerGame>& f) {
  f.Add("_directionalLight", &ControllerGame::_directionalLight)
      .Required()
      .Add("_mapRoot", &ControllerGame::_mapRoot)
      .Required()
      .Add("_uiSetting", &ControllerGame::_uiSetting)
      .Required()
      .Add("_uiInventory", &ControllerGame::_uiInventory)
      .Required();
}

// _ui is assigned last, so any early return leaves it null; that is why the methods below test it
// before each use.
void ControllerGame::Awake() {
  const std::string where = "ControllerGame on " + object()->name() + ": ";
  if (!_directionalLight) return;  // required: reported when the template loaded
  _myCamera = GetComponent<ControllerCamera>();
  if (!_myCamera) return tb::LogError(where + "no ControllerCamera beside it");
  QZPfUISettingBase* setting = _uiSetting.Get();
  if (!setting) return;
  // The callback is bound to this controller as its owner, so it does not outlive it.
  setting->OnSettingExit = tb::Callback<>(this, [this] { _OnButtonSettingExit(); });
  setting->object()->SetActive(false);
  QZPfUIInventoryBase* inventory = _uiInventory.Get();
  if (!inventory) return;
  inventory->OnInventoryExit = tb::Callback<>(this, [this] { _OnButtonInventoryExit(); });
  inventory->OnInventoryItemClicked = tb::Callback<DescriptorElement::QZBlockType>(
      this, [this](DescriptorElement::QZBlockType type) { _OnButtonInventoryItemClicked(type); });
  inventory->ShowUI(false);
  if (!_mapRoot) return;
  _ui = GetComponent<ControllerUI>();
  if (ControllerUI* ui = _ui.Get()) ui->SetController(this);
}

QZLevelMapBase* ControllerGame::CurrentLevel() const { return _level.Get(); }

ControllerUI* ControllerGame::UI() const { return _ui.Get(); }

void ControllerGame::OnSDKReady() {
  GameState::WendrelSDKInitialized = true;
  StartRoutine(_CoroutineDelayPrepare(0.0f));
  if (ADManagerBase* ad = LevelHub::Get(&Managers::AD)) ad->ShowBanner(true);
}

// A negative delay skips the wait altogether and goes straight to PrepareGame.
tb::Routine ControllerGame::_CoroutineDelayPrepare(float delay) {
  // A delay of 0 waits for the next frame.
  if (delay >= 0.0f) co_await tb::WaitSeconds(delay);
  PrepareGame();
}

// Does not remove a level that is already installed: _level is simply overwritten. Callers that
// replace a level run _CleanupLevel first.
void ControllerGame::PrepareGame() {
  if (HapticManager* haptic = LevelHub::Get(&Managers::Haptic)) haptic->HapticStopAll();
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->StopLoopSfxAll();
  LevelManager* levels = LevelHub::Get(&Managers::Level);
  QZLevelMapBase* level = levels ? levels->LoadCurrentLevelAndInstall<QZLevelMapBase>(_mapRoot.Get()) : nullptr;
  if (!level) {
    // A level manager that yields no level ends the run; with no manager at all the method just
    // returns.
    if (levels) _StopOnMissingLevel(*levels);
    return;
  }
  // Stored before the level is set up, so that whatever the next two calls reach can already find
  // it through CurrentLevel().
  _level = level;
  level->SetUpInitialParam(this);
  // The result is the kind of level, not a success flag: true selects the normal menu mode, false
  // the bonus one, and the level starts either way.
  const bool normal = level->PrepareLevel();
  if (ControllerUI* ui = _ui.Get())
    if (QZPfUIMenuMainBase* menu = ui->MenuMain())
      menu->SetLevelMode(normal ? VirtualLevels::LevelType::LevelNormal : VirtualLevels::LevelType::LevelBonus);
  StartGame();
}

// Without its level the play scene has nothing to play: the run stops on the error.
void ControllerGame::_StopOnMissingLevel(const LevelManager& levels) {
  // The causes are tested from the earliest to the last: no path, no file, a file that failed to
  // load, and finally a template that loaded without the expected map component.
  const std::string path = levels.GetPathOfCurrentPlayingLevel();
  tb::Resources& resources = tb::Engine::Current().resources();
  std::string why = "no template in the level order";
  if (!path.empty())
    why = !resources.Exists(path)    ? "its template " + path + " is missing"
          : resources.IsBroken(path) ? "its template " + resources.FileOf(path).string() + " is broken (logged above)"
                                     : "its template " + path + " has no level map";
  tb::LogError("level " + std::to_string(LevelNumber(&levels)) + " cannot be loaded: " + why + "; the game stops");
  // The non-zero exit code marks the run as failed.
  tb::Engine::Current().Quit(1);
}

bool ControllerGame::StartGame() {
  const QZLevelMapBase* level = _level.Get();
  if (!level || level->IsLevelStarted() || GameState::gameState == State::BeforePlaying) return false;
  // Set before the routine is started, so a second call, such as a press on play while the level
  // is starting, is refused.
  GameState::gameState = State::BeforePlaying;
  StartRoutine(_CoroutineStartGame());
  return true;
}

tb::Routine ControllerGame::_CoroutineStartGame() {
  QZLevelMapBase* level = _level.Get();
  if (!level) co_return;
  const LevelManager* levels = LevelHub::Get(&Managers::Level);
  // Both indexes count from 0 and are reported from 1: v = 4 and r = 2 are logged as level 5 and
  // real level 3. v is the player's progress, r the level that the order maps to it.
  const int v = levels ? levels->GetCurrentVirtualLevelIndex() : 0;
  const int r = levels ? levels->GetRealLevelIndexForIndexInOrder(levels->GetCurrentPlayingLevelIndexInOrder()) : 0;
  if (AnalyticsWrapperBase* analytics = AnalyticsWrapperBase::Instance())
    analytics->AddLogEventLevelStart(v + 1, static_cast<float>(r + 1));
  // The start is logged and saved before the level runs, so the record does not depend on the
  // level reaching an end.
  if (ArchiveManager* archive = LevelHub::Get(&Managers::Archive)) {
    archive->LevelLog().AddLevelStartLog(v + 1, 1);
    archive->SaveArchiveLevelLog();
  }
  if (ControllerUI* ui = _ui.Get())
    if (QZPfUIMenuPlayingBase* hud = ui->MenuPlaying()) hud->RefreshAllUI();
  // The level may be destroyed during this wait, so the raw pointer is not used after it. Code
  // added below should fetch _level again.
  co_await level->CoroutineStartLevel();
  // A level that already passed or failed keeps its outcome.
  if (GameState::gameState != State::PassLevel && GameState::gameState != State::GameOver)
    GameState::gameState = State::Playing;
}

// Returns true for the call that settles the level, even when a result screen already up cuts the
// rest short, and false once an outcome stands. The argument is not used.
bool ControllerGame::ProcessSuccess(QZLevelMapBase* /*level*/) {
  if (GameState::gameState == State::PassLevel || GameState::gameState == State::GameOver) return false;
  GameState::gameState = State::PassLevel;
  ControllerUI* ui = _ui.Get();
  if (ui && IsResultMode(ui->GetCurrentUIMode())) return true;
  LevelManager* levels = LevelHub::Get(&Managers::Level);
  // Read before the sequence moves on, because the result screen, analytics and level log all
  // speak of the cleared level. With v = 4 they report level 5, while FigureLevelNumber below is
  // read after the move and gets the new level's number.
  const int v = levels ? levels->GetCurrentVirtualLevelIndex() : 0;
  // The level files first, then the status stamped with the new level: a kill
  // in between is repaired at the next start (LevelManager::MatchArchiveStatus).
  if (levels) levels->NotifyCurrentLevelClearedAndMoveNext();
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  if (archive) {
    ArchiveStatus& status = archive->Status();
    status.StartNextLevel(v);
    if (levels) {
      status.FigureLevelNumber = levels->GetCurrentVirtualLevelIndex() + 1;
      status.FigureTemplateNumber = levels->CurrentTemplateNumber();
    }
    archive->SaveArchiveStatus();
  }
  if (ui) {
    if (QZPfUIMenuPlayResultSuccessBase* screen = ui->MenuPlayResultSuccess()) {
      screen->set_levelNumber(v + 1);
      const SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
      screen->SetResultInfomation(GameState::GameResultBlockType,
                                  sprites ? sprites->SpriteIconOf(GameState::GameResultBlockType) : nullptr);
    }
    // The screen is filled before the mode switch that brings it up.
    ui->SetUIMode(UIMode::PlayResultSuccess);
  }
  if (AnalyticsWrapperBase* analytics = AnalyticsWrapperBase::Instance())
    analytics->AddLogEventLevelComplete(v + 1, 0.0f);
  if (archive) {
    archive->LevelLog().AddLevelCompleteSuccessLog(v + 1, 1);
    archive->SaveArchiveLevelLog();
  }
  return true;
}

void ControllerGame::ProcessFail(QZLevelMapBase* /*level*/) {
  if (GameState::gameState == State::PassLevel || GameState::gameState == State::GameOver) return;
  // Set before _Failure does its work, so a second report arriving meanwhile is ignored.
  GameState::gameState = State::GameOver;
  _Failure();
}

// Leaves the level sequence where it is, so the next prepare loads the same level again. The fail
// count, by contrast, is raised and saved here.
void ControllerGame::_Failure() {
  ControllerUI* ui = _ui.Get();
  if (ui && IsResultMode(ui->GetCurrentUIMode())) return;
  if (AudioManager* audio = LevelHub::Get(&Managers::Audio)) audio->PlaySfxLevelFail();
  if (HapticManager* haptic = LevelHub::Get(&Managers::Haptic)) haptic->HapticsLevelFail();
  const int level = LevelNumber(LevelHub::Get(&Managers::Level));
  ArchiveManager* archive = LevelHub::Get(&Managers::Archive);
  // Stays 0 in the analytics event when there is no archive to count in.
  int failCount = 0;
  if (archive) {
    failCount = archive->Status().AddLevelFailCount(level);
    archive->SaveArchiveStatus();
  }
  GameState::gameState = State::GameOver;
  if (ui) {
    if (QZPfUIMenuPlayResultFailBase* screen = ui->MenuPlayResultFail()) {
      screen->set_levelNumber(level);
      screen->set_FailTitle(GameState::FailReason);
      screen->set_CollectedCoin(GameState::GetTotalCollectedCoins(false));
    }
    ui->SetUIMode(UIMode::PlayResultFail);
  }
  if (AnalyticsWrapperBase* analytics = AnalyticsWrapperBase::Instance())
    analytics->AddLogEventLevelFail(level, GameState::FailTask, failCount, 0.0f);
  if (archive) {
    archive->LevelLog().AddLevelCompleteFailLog(level, 1);
    archive->SaveArchiveLevelLog();
  }
}

void ControllerGame::_StartLevelChange() {
  if (_levelChangePending) return;
  _levelChangePending = true;
  StartRoutine(_CoroutineLevelChange());
}

tb::Routine ControllerGame::_CoroutineLevelChange() {
  if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(UIMode::None);
  // Waits so that the level is not torn down in the middle of the frame, while the button call
  // that asked for the change may still be running.
  co_await tb::EndOfFrame();
  // Cleared before PrepareGame, whose StartGame refuses to run while gameState is still
  // BeforePlaying.
  GameState::ClearForLevel();
  _CleanupLevel();
  PrepareGame();
  _ShowMainMenuIfNoMode();
  // Dropped last, so requests made while the new level is being prepared are ignored too.
  _levelChangePending = false;
}

// Unlike the level change, this runs within the call, without waiting for the end of the frame.
// The main menu is set before PrepareGame, so a mode chosen while the level is prepared has the
// last word.
void ControllerGame::OnButtonRetry() {
  GameState::ClearForLevel();
  _CleanupLevel();
  if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(UIMode::Main);
  PrepareGame();
}

void ControllerGame::OnButtonMainMenu() {
  // No mode while the level is prepared, so that the main menu follows unless the level took over.
  if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(UIMode::None);
  GameState::ClearForLevel();
  _CleanupLevel();
  PrepareGame();
  _ShowMainMenuIfNoMode();
}

void ControllerGame::_ShowMainMenuIfNoMode() {
  // When the first task's camera does not wait, its prepare phase has already
  // shown the HUD: the main menu would hide it with the level running.
  ControllerUI* ui = _ui.Get();
  if (ui && ui->GetCurrentUIMode() == UIMode::None) ui->SetUIMode(UIMode::Main);
}

void ControllerGame::_CleanupLevel() {
  QZLevelMapBase* level = _level.Get();
  // The handle is emptied before the teardown, so code reached from Cleanup no longer sees a
  // current level and a repeated call does nothing.
  _level = nullptr;
  if (!level) return;
  level->Cleanup();
  level->object()->SetActive(false);
  tb::Destroy(level->object());
}

// Only opens the panel; the menu mode and gameState stay as they are, so closing it has nothing to
// restore.
void ControllerGame::OnButtonSettingFromPlay() {
  if (QZPfUISettingBase* setting = _uiSetting.Get())
    if (!setting->object()->activeSelf()) setting->object()->SetActive(true);
}

void ControllerGame::_OnButtonSettingExit() {
  if (QZPfUISettingBase* setting = _uiSetting.Get()) setting->object()->SetActive(false);
}

void ControllerGame::OnButtonInventoryFromPlay() {
  if (QZPfUIInventoryBase* inventory = _uiInventory.Get())
    if (!inventory->IsVisible()) inventory->ShowUI(true);
}

void ControllerGame::_OnButtonInventoryExit() {
  if (QZPfUIInventoryBase* inventory = _uiInventory.Get()) inventory->ShowUI(false);
}

// The choice goes out as a message, so this controller does not touch the map itself; it only
// closes the gallery.
void ControllerGame::_OnButtonInventoryItemClicked(DescriptorElement::QZBlockType blockType) {
  Messenger<DescriptorElement::QZBlockType>::Broadcast(GameEvent::EVENT_FORCE_MAP_CHANGE, blockType);
  _OnButtonInventoryExit();
}

// The length lets a caller wait until the move is over. It comes from the preset: a Duration of
// 1.5 returns 1.5, or 0 with moveInstantly.
float ControllerGame::SetCameraPosition(VirtualCamFreeLookHandler* cam, bool moveInstantly) {
  if (!cam) return 0.0f;
  const float length = moveInstantly ? 0.0f : cam->Duration();
  if (VirtualCameraManager* cameras = LevelHub::Get(&Managers::VirtualCamera))
    cameras->BeginNewCameraMove(cam, _myCamera.Get(), moveInstantly);
  return length;
}

// Replaces the light's rotation; it does not add to the current one.
void ControllerGame::SetLightRotation(const tb::Vec3& lightRotation) {
  if (tb::Light* light = _directionalLight.Get()) light->transform()->set_eulerAngles(lightRotation);
}

tb::Routine ControllerGame::_CoroutineShowGameResultReward() { co_await tb::WaitSeconds(2.5); }
