/*
 * Turns each frame's pointer state into calls of the virtual gesture steps. Update reads the
 * pointer and hands it to _UpdateFrame, which tracks an accepted press in _touched and ends it
 * through _Release. Subclasses see _OnMoveStart, then _OnMoving, then _OnMoveEnd and perhaps
 * _OnTap.
 */
#include "level/QZInputHandlerBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "foundation/MyHelper.h"
#include "foundation/TagName.h"

REGISTER_COMPONENT(QZInputHandlerBase);

QZInputHandlerBase::QZInputHandlerBase() : _inputRangeMaxInputWidth(_ScreenWidth()) {}

float QZInputHandlerBase::_ScreenWidth() {
  const int width = tb::Engine::HasCurrent() ? tb::Engine::Current().screenWidth() : 0;
  return width > 0 ? static_cast<float>(width) : kFallbackScreenWidth;
}

void QZInputHandlerBase::Awake() {
  // Only ever switches on, so an earlier SetEnabled(true) survives Awake.
  if (_enableAtAwake) _enabled = true;
  _MyAwake();
}

void QZInputHandlerBase::Update() {
  _UpdateFrame(tb::Time::deltaTime());
  _MyUpdate();
}

void QZInputHandlerBase::_UpdateFrame(float deltaTime) { _UpdateFrame(deltaTime, PointerFrame::Read()); }

void QZInputHandlerBase::_UpdateFrame(float deltaTime, const PointerFrame& pointer) {
  if (!_enabled) return;
  _elapsedTimeFromTouch += deltaTime;
  const tb::Vec3& p = pointer.position;
  if (pointer.down) {
    if (!MyHelper::PointOverGuiExclude(tb::Vec2(p.x, p.y), TagName::TagIgnorePointOnGUI)) {
      // The first held frame measures its delta from here.
      _inputPreviousPosition = p;
      _elapsedTimeFromTouch = 0.0f;
      _touched = true;
      _OnMoveStart(p);
      _OnMoving(0.0f, false, p, 0.0f, 0.0f);
    }
    if (pointer.up) _Release(deltaTime, p);
  } else if (pointer.held && _touched) {
    // Deltas run from frame to frame: a press at x 100, then 130 and 150, gives 30 and 20.
    _OnMoving(deltaTime, true, p, p.x - _inputPreviousPosition.x, p.y - _inputPreviousPosition.y);
    _inputPreviousPosition = p;
  } else if (!pointer.up) {
    // Idle frames, and frames held after a refused press, report a zero position, so handlers must
    // check touched before using it.
    _OnMoving(deltaTime, false, tb::Vec3(0.0f), 0.0f, 0.0f);
  } else {
    _Release(deltaTime, p);
  }
}

void QZInputHandlerBase::_Release(float deltaTime, const tb::Vec3& position) {
  // Comes before _OnMoveEnd, so a handler still has its press state in this last step.
  _OnMoving(deltaTime, false, position, 0.0f, 0.0f);
  // A press that was never accepted (over the interface) ends nothing.
  if (!_touched) return;
  _touched = false;
  _OnMoveEnd(position);
  if (_elapsedTimeFromTouch <= _maxTimeForTap) _OnTap(position);
}
