// A camera preset: target values for some or all of the play camera's rig
// (horizontal and vertical axis, three orbits) and its look-at object
// (world position, local Euler angles), each behind its override flag. It
// moves the rig to them at once, by a timed linear blend or by a dampened
// approach, and can orbit the rig slowly. Placed in level and figure
// templates; VirtualCameraManager plays it, one preset at a time.
#pragma once

#include "engine/render/FreeLookRig.h"
#include "managers/ControllerCamera.h"
#include "managers/VirtualCamFreeLookHandlerBase.h"

class VirtualCamFreeLookHandler : public VirtualCamFreeLookHandlerBase {
 public:
  using Orbit = tb::FreeLookOrbit;
  // A dampened move ends once every distance left is this small.
  static constexpr float kDampenCloseEnough = 0.01f;

  void BeginMoveCamera(ControllerCamera* cameraController, bool bMoveInstantly) override;
  void BeginMoveCameraByDampen(ControllerCamera* cameraController, float dampenValue) override;
  void StopMoveCamera() override { _started = false; }
  void BeginCameraRotation() override { _startedRotation = true; }
  void StopCamereaRotation() override { _startedRotation = false; }

  // This preset's overridden values between a's and b's (factor clamped to [0, 1]).
  void Lerp(const VirtualCamFreeLookHandler& a, const VirtualCamFreeLookHandler& b, float factor);
  // The rig's axis values and orbits (the vertical value unclamped; flags untouched).
  void CopyFreeLookCamera(const tb::FreeLookRig& rig);
  void CopyLookAtObject(const tb::Transform& t) { _lookAtObjectPosition = t.position(); }

  void Update() override;

  // The settings; only YAxisValue clamps (to [0, 1]).
  float Duration() const { return _movingDuration; }
  void set_Duration(float v) { _movingDuration = v; }
  bool OverrideXAxisValue() const { return _overrideXAxisValue; }
  void set_OverrideXAxisValue(bool v) { _overrideXAxisValue = v; }
  float XAxisValue() const { return _xAxisValue; }
  void set_XAxisValue(float v) { _xAxisValue = v; }
  bool OverrideYAxisValue() const { return _overrideYAxisValue; }
  void set_OverrideYAxisValue(bool v) { _overrideYAxisValue = v; }
  float YAxisValue() const { return _yAxisValue; }
  void set_YAxisValue(float v);
  bool OverrideTopRig() const { return _overrideTopRig; }
  void set_OverrideTopRig(bool v) { _overrideTopRig = v; }
  const Orbit& TopRig() const { return _topRig; }
  void set_TopRig(const Orbit& v) { _topRig = v; }
  bool OverrideMiddleRig() const { return _overrideMiddleRig; }
  void set_OverrideMiddleRig(bool v) { _overrideMiddleRig = v; }
  const Orbit& MiddleRig() const { return _middleRig; }
  void set_MiddleRig(const Orbit& v) { _middleRig = v; }
  bool OverrideBottomRig() const { return _overrideBottomRig; }
  void set_OverrideBottomRig(bool v) { _overrideBottomRig = v; }
  const Orbit& BottomRig() const { return _bottomRig; }
  void set_BottomRig(const Orbit& v) { _bottomRig = v; }
  bool OverrideLookAtObjectPosition() const { return _overrideLookAtObjectPosition; }
  void set_OverrideLookAtObjectPosition(bool v) { _overrideLookAtObjectPosition = v; }
  const tb::Vec3& LookAtObjectPosition() const { return _lookAtObjectPosition; }
  void set_LookAtObjectPosition(const tb::Vec3& v) { _lookAtObjectPosition = v; }
  bool OverrideLookAtObjectRotation() const { return _overrideLookAtObjectRotation; }
  void set_OverrideLookAtObjectRotation(bool v) { _overrideLookAtObjectRotation = v; }
  const tb::Vec3& LookAtObjectRotation() const { return _lookAtObjectRotation; }
  void set_LookAtObjectRotation(const tb::Vec3& v) { _lookAtObjectRotation = v; }

  bool IsMoving() const { return _started; }
  bool IsRotating() const { return _startedRotation; }
  bool IsMovingByDampen() const { return _moveByDampen; }

  static void Describe(tb::Fields<VirtualCamFreeLookHandler>& f);

 private:
  // The targets of the overridden values, as one pose of rig and look-at object.
  struct Pose {
    float x = 0.0f, y = 0.0f;
    Orbit top, middle, bottom;
    tb::Vec3 lookAtPosition{0.0f}, lookAtRotation{0.0f};
  };
  Pose _Target() const;
  static Pose _Current(ControllerCamera& c);
  // Writes the overridden values of `pose` (the horizontal axis only when asked).
  void _Apply(ControllerCamera& c, const Pose& pose, bool withXAxis) const;
  void _StepTimed(float deltaTime);
  void _StepDampened(float deltaTime);

  float _movingDuration = 0.75f;
  bool _overrideXAxisValue = true;
  float _xAxisValue = 0.0f;
  bool _overrideYAxisValue = true;
  float _yAxisValue = 0.6f;
  bool _overrideTopRig = true;
  Orbit _topRig{12.0f, 22.0f};
  bool _overrideMiddleRig = true;
  Orbit _middleRig{6.0f, 38.0f};
  bool _overrideBottomRig = true;
  Orbit _bottomRig{1.0f, 22.0f};
  bool _overrideLookAtObjectPosition = true;
  tb::Vec3 _lookAtObjectPosition{0.0f, 2.0f, 0.0f};
  bool _overrideLookAtObjectRotation = true;
  tb::Vec3 _lookAtObjectRotation{0.0f};

  tb::Handle<ControllerCamera> _cameraController;
  bool _started = false;
  bool _startedRotation = false;
  float _rotationSpeed = 30.0f;
  float _elapsed = 0.0f;
  bool _moveByDampen = false;
  float _dampenValue = 5.0f;
  Pose _original{0.0f, 0.5f, {}, {}, {}, tb::Vec3(0.0f), tb::Vec3(0.0f)};
};
