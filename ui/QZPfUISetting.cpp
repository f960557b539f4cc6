/*
 * Ties the panel's toggles to the stored options and pauses play while it is enabled. OnEnable
 * saves the run state and starts a routine that loads the toggles and takes the time hold at the
 * end of the frame; OnDisable puts the state back and releases the hold. A click flips the option
 * in the archive, not the toggle's own state, and the toggles are set from the archive at the next
 * opening.
 */
#include "ui/QZPfUISetting.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/ArchiveManager.h"
#include "level/KXManagerBase.h"
#include "level/LevelHub.h"
#include "ui/UIHelpers.h"

REGISTER_COMPONENT(QZPfUISetting);

void QZPfUISetting::Awake() {
  // Wiring is all or nothing: with one of these parts gone, no button or toggle gets a handler
  // here.
  if (!_btnExit.Get() || !_toggleVibration.Get() || !_toggleSFX.Get() || !_btnGDPR.Get()) return;
  _btnExit->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonExit(); }));
  _toggleVibration->OnToggleClick = tb::Callback<>(this, [this] { _OnToggleVibration(); });
  _toggleSFX->OnToggleClick = tb::Callback<>(this, [this] { _OnToggleSFX(); });
  _btnGDPR->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonGDPR(); }));
  _wired = true;
}

void QZPfUISetting::OnEnable() {
  if (_pauseTime) {
    // Saved before it is overwritten, so that OnDisable can restore whatever state the panel was
    // opened from.
    _oldState = GameState::gameState;
    GameState::gameState = GameState::State::Pause;
  }
  // The routine dies with a hide before the frame ends: nothing is reloaded or paused then.
  StartRoutine(_LoadAtEndOfFrame());
}

void QZPfUISetting::OnDisable() {
  if (!_pauseTime) return;
  GameState::gameState = _oldState;
  // Any close, not only Exit, gives game time back.
  _pause.Release();
}

tb::Routine QZPfUISetting::_LoadAtEndOfFrame() {
  co_await tb::EndOfFrame();
  if (ArchiveManager* archive = LevelHub::Get(&Managers::Archive)) {
    if (QZUISimpleToggle* t = _toggleVibration.Get()) t->set_ToggleOn(archive->Option().Vibration());
    if (QZUISimpleToggle* t = _toggleSFX.Get()) t->set_ToggleOn(archive->Option().Sfx());
  }
  if (_pauseTime) _pause.Take("settings", this);
}

void QZPfUISetting::SetDebugLog(const std::string& strLog) {
  if (tb::RichText* t = _textLog.Get()) t->set_text(strLog);
}

// A missing toggle reads as off.
bool QZPfUISetting::_IsUISFXOn() const { return _toggleSFX.Get() && _toggleSFX->ToggleOn(); }

bool QZPfUISetting::_IsUIVibrationOn() const { return _toggleVibration.Get() && _toggleVibration->ToggleOn(); }

void QZPfUISetting::_OnToggleSFX() {
  if (ArchiveManager* archive = LevelHub::Get(&Managers::Archive)) {
    archive->Option().SetSfx(!archive->Option().Sfx());
    archive->SaveArchiveOption();
  }
  gameui::PlayButtonClick();  // after the flip: heard only when sound is now on
}

void QZPfUISetting::_OnToggleVibration() {
  if (ArchiveManager* archive = LevelHub::Get(&Managers::Archive)) {
    archive->Option().SetVibration(!archive->Option().Vibration());
    archive->SaveArchiveOption();
  }
  gameui::PlayButtonClick();
}

void QZPfUISetting::_OnButtonGDPR() {
  if (KXManagerBase* kit = KXManagerBase::Instance()) kit->ShowSettingWindow();
}

void QZPfUISetting::_OnButtonExit() {
  gameui::PlayButtonClick();
  // Released before OnSettingExit, so what that call starts does not run under this panel's hold.
  // The run state is still restored by OnDisable.
  _pause.Release();
  OnSettingExit();
}
