// The play scene's controller ("scene_play"), on one object with the camera
// controller and the menu-mode controller. It loads the level the level
// sequence points at, prepares and starts it at once, takes the level's
// success or failure (advancing the sequence, the piece base level, the
// level log, analytics and the result screens), and on the player's choice
// destroys the level and loads the next one, the same one again, or returns
// to the main menu. It also opens and closes the settings and gallery panels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "foundation/DescriptorElement.h"
#include "foundation/UmbGlobal.h"
#include "managers/ControllerCamera.h"

class ControllerUI;
class LevelManager;
class QZLevelMapBase;
class QZPfUIInventoryBase;
class QZPfUISettingBase;
class VirtualCamFreeLookHandler;

class ControllerGame : public tb::Component {
 public:
  // Set-up, stopping at the first missing reference: the light, the camera
  // controller beside it and the settings panel (wired, hidden), the gallery
  // panel (wired, hidden), the map root; then the menu-mode controller
  // beside it is handed this controller.
  void Awake() override;
  // OnSDKReady.
  void Start() override { OnSDKReady(); }

  // Marks the publisher SDK ready, prepares the game in the next frame and
  // asks for the banner (when the hub has an ad manager).
  void OnSDKReady();
  // Stops vibration and looping sounds, then loads, prepares and starts the
  // current level; nothing when the level sequence names no template.
  void PrepareGame();
  // False without a level, once it has started, or while starting.
  bool StartGame();
  // The level's outcome; ignored once the level passed or failed.
  bool ProcessSuccess(QZLevelMapBase* level);
  void ProcessFail(QZLevelMapBase* level);

  // The level change after a result screen: every menu hidden, then at the
  // end of the frame the level is destroyed and the one the sequence points
  // at is prepared. A second request before then is ignored.
  void GoToNextLevel() { _StartLevelChange(); }
  void OnButtonSkip() { _StartLevelChange(); }
  void OnButtonRetry();
  void OnButtonMainMenu();
  void OnButtonPlay() { StartGame(); }
  void OnButtonSettingFromPlay();
  void OnButtonInventoryFromPlay();

  // Applies a preset to the play camera; the move's length (0 when instant or for none).
  float SetCameraPosition(VirtualCamFreeLookHandler* cam, bool moveInstantly);
  void SetLightRotation(const tb::Vec3& lightRotation);
  void ShowMessageBox(const std::string& /*title*/, const std::string& /*message*/) {}

  tb::Transform* MapRoot() const { return _mapRoot.Get(); }
  QZLevelMapBase* CurrentLevel() const;
  ControllerCamera* MyCamera() const { return _myCamera.Get(); }
  ControllerUI* UI() const;
  tb::Light* DirectionalLight() const { return _directionalLight.Get(); }
  bool IsLevelChangePending() const { return _levelChangePending; }

  // No caller in the game.
  void _GoNextLevel() { _StartLevelChange(); }
  void _OnGameResultRewardUIClosed() { _StartLevelChange(); }
  tb::Routine _CoroutineShowGameResultReward();
  void _HandleBeforeProcessSuccess() {}
  void _OnLevelPepareComplete() { StartGame(); }

  void _OnButtonSettingExit();
  void _OnButtonInventoryExit();
  void _OnButtonInventoryItemClicked(DescriptorElement::QZBlockType blockType);

  static void Describe(tb::Fields<ControllerGame>& f);

 private:
  tb::Routine _CoroutineDelayPrepare(float delay);
  tb::Routine _CoroutineStartGame();
  tb::Routine _CoroutineLevelChange();
  void _StartLevelChange();
  void _Failure();
  void _StopOnMissingLevel(const LevelManager& levels);
  // Cleans the level up and destroys it; it is switched off first, so nothing
  // of it runs or reports in the rest of the frame.
  void _CleanupLevel();
  // Main menu, unless preparing the level already moved on from no mode.
  void _ShowMainMenuIfNoMode();

  tb::Handle<tb::Light> _directionalLight;
  tb::Handle<tb::Transform> _mapRoot;
  tb::Handle<QZPfUISettingBase> _uiSetting;
  tb::Handle<QZPfUIInventoryBase> _uiInventory;
  tb::Handle<QZLevelMapBase> _level;
  tb::Handle<ControllerCamera> _myCamera;
  tb::Handle<ControllerUI> _ui;
  bool _levelChangePending = false;
};
