// Touch-move gesture: raises OnMoving(deltaTime, pointer) on every held
// frame of an accepted press. Part of the gesture family; no owner uses it.
#pragma once

#include "engine/core/Callback.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerTouchMove : public QZInputHandlerBase {
 public:
  tb::Callback<float, tb::Vec3> OnMoving;

  void _OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition, float, float) override {
    if (touched) OnMoving(deltaTime, mousePosition);
  }

  static void Describe(tb::Fields<QZInputHandlerTouchMove>& f) { f.Inherit<QZInputHandlerBase>(); }
};
