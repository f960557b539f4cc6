// Left-right swipe gesture: a value in [-1, 1] that follows the pointer's
// horizontal travel over half the screen width (by default), accumulated
// from gesture to gesture or measured from the press. A press that starts on
// a merge spot holding a piece is left to the board's drag and drop. The
// build task, the finished-figure task and the showroom turn the figure with it.
#pragma once

#include "engine/core/Callback.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerSwipeLeftRight : public QZInputHandlerBase {
 public:
  // (touched, value, deltaTime)
  tb::Callback<bool, float, float> OnSwipe;
  // (touched and taken, pointer, xDeltaScreen)
  tb::Callback<bool, tb::Vec3, float> OnMoving;

  float SensitivenessX() const { return _sensitivenessX; }
  // A negative value stores 0.1.
  void set_SensitivenessX(float value) { _sensitivenessX = value < 0.0f ? 0.1f : value; }
  float CurrentSwipeInput() const { return _currentSwipeInput; }
  float MaxSwipeDistance() const { return _maxSwipeDistance; }

  void _MyAwake() override;
  void _OnMoveStart(const tb::Vec3& mousePosition) override;
  void _OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition, float xDeltaScreen,
                 float yDeltaScreen) override;
  void _OnMoveEnd(const tb::Vec3&) override { _touchedOn = false; }
  // Whether a ray from the main camera through the point hits a merge spot holding a piece.
  bool _IsTouchOnIgnore(const tb::Vec3& position) const;

  static void Describe(tb::Fields<QZInputHandlerSwipeLeftRight>& f) {
    f.Inherit<QZInputHandlerBase>()
        .Add("_maxSwipeRatio", &QZInputHandlerSwipeLeftRight::_maxSwipeRatio)
        .Add("_accumulatePosFromPrevious", &QZInputHandlerSwipeLeftRight::_accumulatePosFromPrevious)
        .Add("_sensitivenessX", &QZInputHandlerSwipeLeftRight::_sensitivenessX);
  }

 private:
  float _maxSwipeRatio = 0.5f;
  bool _accumulatePosFromPrevious = true;
  float _sensitivenessX = 1.0f;
  float _currentSwipeInput = 0.0f;
  float _maxSwipeDistance = _ScreenWidth();
  tb::Vec3 _mouseDownPosition{0.0f};
  bool _touchedOn = false;
};
