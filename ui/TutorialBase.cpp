#include "ui/TutorialBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(TutorialBase);

void TutorialBase::StartTutorial() {
  _started = true;
  _baseElapsed = 0.0f;
  ShowTutorial(true);
}

void TutorialBase::StopTutorial() {
  _started = false;
  ShowTutorial(false);
}

void TutorialBase::ShowTutorial(bool bShow) {
  if (object()->activeSelf() != bShow) object()->SetActive(bShow);
}

bool TutorialBase::IsVisible() const { return object()->activeSelf(); }

void TutorialBase::Awake() {
  _MyAwake();
  if (_autoStartTutorial) return;
  _started = false;
  StopTutorial();
}

void TutorialBase::Start() {
  _MyStart();
  if (!_autoStartTutorial) return;
  _started = false;
  StartTutorial();
}

void TutorialBase::Update() {
  if (!_started) return;
  if (_autoDestroyTime > 0.0f) {
    _baseElapsed += tb::Time::deltaTime();
    if (_baseElapsed >= _autoDestroyTime) StopTutorial();
  }
  _MyUpdate();
  if (_destroyOnMouseTouch && _started && tb::Input::GetMouseButtonDown(0)) StopTutorial();
}

void TutorialBase::OnEnable() {
  if (_pauseTime) _HoldTime(true);
}

void TutorialBase::_HoldTime(bool hold) {
  if (hold)
    _pause.Take("tutorial", this);
  else
    _pause.Release();
}
