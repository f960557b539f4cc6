/*
 * Converts pointer travel into a swipe value for each axis. _MyAwake sets the travel that counts
 * as a full swipe, and each _OnMoving step first passes on the raw movement, then updates both
 * values and raises OnSwipe.
 */
#include "level/QZInputHandlerSwipeAllDirection.h"

#include <algorithm>

#include "level/SwipeRange.h"

REGISTER_COMPONENT(QZInputHandlerSwipeAllDirection);

void QZInputHandlerSwipeAllDirection::_MyAwake() { _maxSwipeDistance = SwipeRange(_maxSwipeRatio, _ScreenWidth()); }

void QZInputHandlerSwipeAllDirection::_OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition,
                                                float xDeltaScreen, float yDeltaScreen) {
  OnMoving(deltaTime, touched, mousePosition, xDeltaScreen, yDeltaScreen);
  if (touched) {
    float x, y;
    if (_accumulatePosFromPrevious) {
      // With a range of 540 pixels and sensitivity 1, a move of 270 adds 0.5 to what earlier
      // gestures left.
      x = _currentSwipeInputX + xDeltaScreen * _sensitiveness / _maxSwipeDistance;
      y = _currentSwipeInputY + yDeltaScreen * _sensitiveness / _maxSwipeDistance;
    } else {
      // Measured from the press, the value ignores _sensitiveness.
      x = (mousePosition.x - _mouseDownPosition.x) / _maxSwipeDistance;
      y = (mousePosition.y - _mouseDownPosition.y) / _maxSwipeDistance;
    }
    // The clamped value is what gets stored, so in accumulating mode a move back from the limit
    // takes effect at once.
    _currentSwipeInputX = std::clamp(x, -1.0f, 1.0f);
    _currentSwipeInputY = std::clamp(y, -1.0f, 1.0f);
  } else if (!_accumulatePosFromPrevious) {
    // A measured swipe springs back to 0 when untouched; an accumulated one keeps its value.
    _currentSwipeInputX = 0.0f;
    _currentSwipeInputY = 0.0f;
  }
  OnSwipe(touched, _currentSwipeInputX, _currentSwipeInputY);
}
