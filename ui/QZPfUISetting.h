// The play scene's settings panel, shown and hidden by the play-scene
// controller: sound and vibration toggles saved at once to the options
// archive, the kit's privacy and settings window, and Exit. While open it
// holds the run state at Pause and, from the end of its opening frame, holds
// game time; both are given back however the panel closes.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "foundation/GameState.h"
#include "level/QZPfUISettingBase.h"
#include "ui/PauseHold.h"
#include "ui/QZUISimpleToggle.h"

class QZPfUISetting : public QZPfUISettingBase {
 public:
  void SetDebugLog(const std::string& strLog);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _pause.Release(); }

  bool IsWired() const { return _wired; }
  bool _IsUISFXOn() const;
  bool _IsUIVibrationOn() const;

  void _OnToggleSFX();
  void _OnToggleVibration();
  void _OnButtonGDPR();
  void _OnButtonExit();

  static void Describe(tb::Fields<QZPfUISetting>& f) {
    using T = QZPfUISetting;
    f.Add("_btnExit", &T::_btnExit)
        .Required()
        .Add("_toggleVibration", &T::_toggleVibration)
        .Required()
        .Add("_toggleSFX", &T::_toggleSFX)
        .Required()
        .Add("_textLog", &T::_textLog)
        .Add("_btnGDPR", &T::_btnGDPR)
        .Required()
        .Add("_pauseTime", &T::_pauseTime);
  }

 private:
  tb::Routine _LoadAtEndOfFrame();

  tb::Handle<tb::Button> _btnExit;
  tb::Handle<QZUISimpleToggle> _toggleVibration;
  tb::Handle<QZUISimpleToggle> _toggleSFX;
  tb::Handle<tb::RichText> _textLog;
  tb::Handle<tb::Button> _btnGDPR;
  bool _pauseTime = true;
  GameState::State _oldState = GameState::State::Playing;
  bool _wired = false;
  PauseHold _pause;
};
