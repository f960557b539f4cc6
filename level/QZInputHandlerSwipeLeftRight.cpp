/*
 * Converts horizontal pointer travel into one swipe value, unless the press belongs to a merge
 * spot with a piece. _OnMoveStart decides this once for each press and records it in _touchedOn,
 * which _OnMoving obeys until _OnMoveEnd clears it.
 */
#include "level/QZInputHandlerSwipeLeftRight.h"

#include <algorithm>

#include "blocks/QZPfMergeSpotBase.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/SwipeRange.h"

REGISTER_COMPONENT(QZInputHandlerSwipeLeftRight);

void QZInputHandlerSwipeLeftRight::_MyAwake() { _maxSwipeDistance = SwipeRange(_maxSwipeRatio, _ScreenWidth()); }

void QZInputHandlerSwipeLeftRight::_OnMoveStart(const tb::Vec3& mousePosition) {
  // The flag stays false from the last _OnMoveEnd, so the whole gesture is ignored.
  if (_IsTouchOnIgnore(mousePosition)) return;
  _mouseDownPosition = mousePosition;
  _touchedOn = true;
}

void QZInputHandlerSwipeLeftRight::_OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition,
                                             float xDeltaScreen, float) {
  // Raised for refused presses and idle frames too, then with false.
  OnMoving(touched && _touchedOn, mousePosition, xDeltaScreen);
  // OnSwipe therefore runs from the press frame to the release frame of an accepted press, and not
  // between gestures.
  if (!_touchedOn) return;
  float value = _currentSwipeInput;
  if (touched) {
    // With a range of 540 and sensitivity 1, 135 pixels to the right add 0.25 to the stored value;
    // the measured form gives 0.25 at that distance from the press and ignores the sensitivity.
    value = _accumulatePosFromPrevious ? _currentSwipeInput + _sensitivenessX * xDeltaScreen / _maxSwipeDistance
                                       : (mousePosition.x - _mouseDownPosition.x) / _maxSwipeDistance;
    value = std::clamp(value, -1.0f, 1.0f);
  } else if (!_accumulatePosFromPrevious) {
    // Reached on the press and release frames, so a measured swipe starts and ends at 0.
    value = 0.0f;
  }
  _currentSwipeInput = value;
  OnSwipe(touched, value, deltaTime);
}

bool QZInputHandlerSwipeLeftRight::_IsTouchOnIgnore(const tb::Vec3& position) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  // No camera or no hit means nothing to ignore, and the swipe is taken.
  if (!camera) return false;
  const tb::Ray ray = camera->ScreenPointToRay(position);
  tb::RaycastHit hit;
  if (!tb::Physics::Raycast(ray.origin, ray.direction, hit)) return false;
  const QZPfMergeSpotBase* spot = UtilCollisionDelegator::FindComponent<QZPfMergeSpotBase>(hit.object);
  return spot && spot->GetBlockPiece();
}
