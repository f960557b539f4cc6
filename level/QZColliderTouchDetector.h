// A click on one collider within 0.15 s of real time, pressed and released
// away from the interface, raises OnColliderClicked(detector, collider). A
// plain component beside the gesture family; the release does not clear the
// press, the next accepted press restarts it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "level/PointerFrame.h"

class QZColliderTouchDetector : public tb::Component {
 public:
  tb::Callback<QZColliderTouchDetector*, tb::Collider*> OnColliderClicked;

  void Update() override;
  void _UpdateFrame(float unscaledDeltaTime, const PointerFrame& pointer);
  bool _IsColliderTouched(const tb::Vec3& position) const;

  static void Describe(tb::Fields<QZColliderTouchDetector>& f) {
    f.Add("_touchCollider", &QZColliderTouchDetector::_touchCollider)
        .Add("_maxTimeForClick", &QZColliderTouchDetector::_maxTimeForClick);
  }

 private:
  tb::Handle<tb::Collider> _touchCollider;
  float _maxTimeForClick = 0.15f;
  bool _clickTouched = false;
  float _clickElapsed = 0.0f;
};
