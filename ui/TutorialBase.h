// Base of the tutorial overlays: start and stop show and hide the overlay's
// own object; template options start it by itself on its first frame, stop
// it after a time or on a new press, and hold game time while it is enabled.
// The level map keeps one as its tap hint; the hands and hints derive from it.
// The overlay base it builds on is the one its callers hold it by (the level
// map's overlay, the build task's tap hint); TutorialBase.cpp instantiates both.
#pragma once

#include "engine/core/Fields.h"
#include "level/TutorialOverlayBase.h"
#include "ui/PauseHold.h"

template <class Overlay>
class TutorialBaseOf : public Overlay {
 public:
  bool DestroyOnMouseTouch() const { return _destroyOnMouseTouch; }
  void set_DestroyOnMouseTouch(bool value) { _destroyOnMouseTouch = value; }
  bool IsStarted() const { return _started; }

  void StartTutorial() override;
  virtual void StopTutorial();
  virtual void ShowTutorial(bool bShow);
  virtual bool IsVisible() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  // The hold is this overlay's own: releasing it never resumes the game
  // under another pauser.
  void OnEnable() override;
  void OnDisable() override { _pause.Release(); }
  void OnDestroy() override { _pause.Release(); }

  static void Describe(tb::Fields<TutorialBaseOf>& f) {
    f.Add("_destroyOnMouseTouch", &TutorialBaseOf::_destroyOnMouseTouch)
        .Add("_autoStartTutorial", &TutorialBaseOf::_autoStartTutorial)
        .Add("_autoDestroyTime", &TutorialBaseOf::_autoDestroyTime)
        .Add("_pauseTime", &TutorialBaseOf::_pauseTime);
  }

 protected:
  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyUpdate() {}
  // Takes or releases the overlay's hold on game time at once.
  void _HoldTime(bool hold);

  bool _destroyOnMouseTouch = true;
  bool _autoStartTutorial = false;
  float _autoDestroyTime = 0.0f;
  bool _pauseTime = false;
  bool _started = false;
  float _baseElapsed = 0.0f;

 private:
  PauseHold _pause;
};

class TutorialBase : public TutorialBaseOf<TutorialOverlayBase> {};
