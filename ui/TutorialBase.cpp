/*
 * Runs an overlay through its object's active state and a started flag. Awake hides it unless it
 * starts by itself, Start begins one that does, and Update stops it after its time or on a press.
 * Derived overlays add their own work through the _My hooks. The time hold follows enabling, not
 * the started flag.
 */
#include "ui/TutorialBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "level/QZPfUITutorialTapBase.h"

REGISTER_COMPONENT(TutorialBase);

template <class Overlay>
void TutorialBaseOf<Overlay>::StartTutorial() {
  _started = true;
  _baseElapsed = 0.0f;
  ShowTutorial(true);
}

template <class Overlay>
void TutorialBaseOf<Overlay>::StopTutorial() {
  _started = false;
  ShowTutorial(false);
}

template <class Overlay>
void TutorialBaseOf<Overlay>::ShowTutorial(bool bShow) {
  if (this->object()->activeSelf() != bShow) this->object()->SetActive(bShow);
}

template <class Overlay>
bool TutorialBaseOf<Overlay>::IsVisible() const {
  return this->object()->activeSelf();
}

template <class Overlay>
void TutorialBaseOf<Overlay>::Awake() {
  _MyAwake();
  if (_autoStartTutorial) return;
  _started = false;
  StopTutorial();
}

template <class Overlay>
void TutorialBaseOf<Overlay>::Start() {
  _MyStart();
  if (!_autoStartTutorial) return;
  _started = false;
  StartTutorial();
}

template <class Overlay>
void TutorialBaseOf<Overlay>::Update() {
  if (!_started) return;
  // A time of 0 or less means no limit, and the elapsed time is then not counted.
  if (_autoDestroyTime > 0.0f) {
    _baseElapsed += tb::Time::deltaTime();
    if (_baseElapsed >= _autoDestroyTime) StopTutorial();
  }
  _MyUpdate();
  // The flag is tested again because the time limit or _MyUpdate may have stopped the overlay in
  // this same frame.
  if (_destroyOnMouseTouch && _started && tb::Input::GetMouseButtonDown(0)) StopTutorial();
}

template <class Overlay>
void TutorialBaseOf<Overlay>::OnEnable() {
  if (_pauseTime) _HoldTime(true);
}

template <class Overlay>
void TutorialBaseOf<Overlay>::_HoldTime(bool hold) {
  if (hold)
    _pause.Take("tutorial", this);
  else
    _pause.Release();
}

// The template's methods are defined in this file, so an overlay base without an instantiation
// here would fail to link where it is used.
template class TutorialBaseOf<TutorialOverlayBase>;
template class TutorialBaseOf<QZPfUITutorialTapBase>;
