// Two-axis swipe gesture: values in [-1, 1] on x and y that follow the
// pointer's travel over half the screen width (by default), accumulated or
// measured from the press; OnSwipe is raised on every enabled frame. Part of
// the gesture family; no owner uses it.
#pragma once

#include "engine/core/Callback.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerSwipeAllDirection : public QZInputHandlerBase {
 public:
  // (touched, x, y)
  tb::Callback<bool, float, float> OnSwipe;
  // (deltaTime, touched, pointer, xDeltaScreen, yDeltaScreen)
  tb::Callback<float, bool, tb::Vec3, float, float> OnMoving;

  float CurrentSwipeInputX() const { return _currentSwipeInputX; }
  float CurrentSwipeInputY() const { return _currentSwipeInputY; }

  void _MyAwake() override;
  void _OnMoveStart(const tb::Vec3& mousePosition) override { _mouseDownPosition = mousePosition; }
  void _OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition, float xDeltaScreen,
                 float yDeltaScreen) override;

  static void Describe(tb::Fields<QZInputHandlerSwipeAllDirection>& f) {
    f.Inherit<QZInputHandlerBase>()
        .Add("_maxSwipeRatio", &QZInputHandlerSwipeAllDirection::_maxSwipeRatio)
        .Add("_accumulatePosFromPrevious", &QZInputHandlerSwipeAllDirection::_accumulatePosFromPrevious)
        .Add("_sensitiveness", &QZInputHandlerSwipeAllDirection::_sensitiveness);
  }

 private:
  float _maxSwipeRatio = 0.5f;
  bool _accumulatePosFromPrevious = true;
  float _sensitiveness = 1.0f;
  float _currentSwipeInputX = 0.0f;
  float _currentSwipeInputY = 0.0f;
  float _maxSwipeDistance = _ScreenWidth();
  tb::Vec3 _mouseDownPosition{0.0f};
};
