// Hold-and-release gesture: OnHold(deltaTime, touched) on every enabled
// frame, OnRelease when an accepted press ends. Part of the gesture family;
// no owner uses it.
#pragma once

#include "engine/core/Callback.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerHoldRelease : public QZInputHandlerBase {
 public:
  tb::Callback<float, bool> OnHold;
  tb::Callback<> OnRelease;

  void _OnMoving(float deltaTime, bool touched, const tb::Vec3&, float, float) override { OnHold(deltaTime, touched); }
  void _OnMoveEnd(const tb::Vec3&) override { OnRelease(); }

  static void Describe(tb::Fields<QZInputHandlerHoldRelease>& f) {
    f.Inherit<QZInputHandlerBase>()
        .Add("_maxSwipeRatio", &QZInputHandlerHoldRelease::_maxSwipeRatio)
        .Add("_accumulatePosFromPrevious", &QZInputHandlerHoldRelease::_accumulatePosFromPrevious);
  }

 private:
  // Read by nothing.
  float _maxSwipeRatio = 0.5f;
  bool _accumulatePosFromPrevious = true;
};
