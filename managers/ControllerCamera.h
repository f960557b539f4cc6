// The play scene's camera: owns the free-look rig and the empty object that
// the rig both follows and looks at, so moving that object moves what the
// camera frames. Camera presets read both through the properties.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/FreeLookRig.h"

class ControllerCamera : public tb::Component {
 public:
  tb::FreeLookRig* VirtualCamera() const { return _virtualCamera.Get(); }
  tb::Transform* LookAtObjectForVirtualCamera() const { return _virtualCameraLookAtObject.Get(); }

  void SetFollowingOffsetOfVirtualCamera(const tb::Vec3& /*offset*/) {}
  tb::Vec3 GetFollowingOffsetOfVirtualCamera() const { return tb::Vec3(0.0f); }

  // The rig follows and looks at the look-at object, when both are set.
  void Awake() override;

  static void Describe(tb::Fields<ControllerCamera>& f) {
    f.Add("_virtualCamera", &ControllerCamera::_virtualCamera)
        .Add("_virtualCameraLookAtObject", &ControllerCamera::_virtualCameraLookAtObject);
  }

 private:
  tb::Handle<tb::FreeLookRig> _virtualCamera;
  tb::Handle<tb::Transform> _virtualCameraLookAtObject;
};
