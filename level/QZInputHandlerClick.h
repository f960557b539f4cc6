// Click gesture on a collider: a press and a release within 0.2 s of game
// time, both on the checked collider (on any collider when none is set),
// raise OnClicked with it. It works whenever OnClicked is attached, enabled
// or not, and does not test the interface. Part of the gesture family; no
// owner uses it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/Collider.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerClick : public QZInputHandlerBase {
 public:
  tb::Callback<tb::Collider*> OnClicked;

  void _MyUpdate() override { _UpdateClick(PointerFrame::Read()); }
  void _UpdateClick(const PointerFrame& pointer);
  // The collider a ray from the main camera through the point hits, when it counts.
  tb::Collider* _IsRightColliderTouched(const tb::Vec3& position) const;

  static void Describe(tb::Fields<QZInputHandlerClick>& f) {
    f.Inherit<QZInputHandlerBase>()
        .Add("_checkCollider", &QZInputHandlerClick::_checkCollider)
        .Add("_clickTimeThreshold", &QZInputHandlerClick::_clickTimeThreshold);
  }

 private:
  tb::Handle<tb::Collider> _checkCollider;
  bool _touchedForClick = false;
  float _touchTimeForClick = 0.0f;
  float _clickTimeThreshold = 0.2f;
};
