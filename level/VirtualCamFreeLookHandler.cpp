/*
 * Moves a free-look camera and its look-at object from their present pose to the pose set in this
 * handler. BeginMoveCamera either applies the target at once or records the start, and Update then
 * advances the move by one step per frame, either linearly over _movingDuration or by dampening.
 * Both steps write through _Apply, which touches only the values whose override flag is set. A
 * running rotation turns the x axis on its own, so the steps leave that axis alone meanwhile.
 */
#include "level/VirtualCamFreeLookHandler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(VirtualCamFreeLookHandler);

namespace {

using Orbit = tb::FreeLookOrbit;

// Does not clamp t; the callers pass a value already within 0..1. Heights 2 and 6 at t = 0.25 give
// 3.
Orbit LerpOrbit(const Orbit& a, const Orbit& b, float t) {
  return {a.m_Height + t * (b.m_Height - a.m_Height), a.m_Radius + t * (b.m_Radius - a.m_Radius)};
}

}  // namespace

void VirtualCamFreeLookHandler::Describe(tb::Fields<VirtualCamFreeLookHandler>& f) {
  using V = VirtualCamFreeLookHandler;
  // Lists the settings only; the state of a move in progress, such as _started, _elapsed and
  // _original, is not included.
  f.Add("_movingDuration", &V::_movingDuration)
      .Add("_overrideXAxisValue", &V::_overrideXAxisValue)
      .Add("_xAxisValue", &V::_xAxisValue)
      .Add("_overrideYAxisValue", &V::_overrideYAxisValue)
      .Add("_yAxisValue", &V::_yAxisValue)
      .Add("_overrideTopRig", &V::_overrideTopRig)
      .Add("_topRig", &V::_topRig)
      .Add("_overrideMiddleRig", &V::_overrideMiddleRig)
      .Add("_middleRig", &V::_middleRig)
      .Add("_overrideBottomRig", &V::_overrideBottomRig)
      .Add("_bottomRig", &V::_bottomRig)
      .Add("_overrideLookAtObjectPosition", &V::_overrideLookAtObjectPosition)
      .Add("_lookAtObjectPosition", &V::_lookAtObjectPosition)
      .Add("_overrideLookAtObjectRotation", &V::_overrideLookAtObjectRotation)
      .Add("_lookAtObjectRotation", &V::_lookAtObjectRotation)
      .Add("_rotationSpeed", &V::_rotationSpeed);
}

// Keeps the vertical axis within 0..1, so 1.4 is stored as 1. Lerp and CopyFreeLookCamera write
// the field directly and bypass this clamp.
void VirtualCamFreeLookHandler::set_YAxisValue(float v) { _yAxisValue = tb::Clamp01(v); }

// Built afresh from the settings at each call, so a setting changed during a move redirects that
// move. The values are given by position and must follow the order of Pose's fields.
VirtualCamFreeLookHandler::Pose VirtualCamFreeLookHandler::_Target() const {
  return {_xAxisValue, _yAxisValue, _topRig, _middleRig, _bottomRig, _lookAtObjectPosition, _lookAtObjectRotation};
}

// A missing rig or look-at object leaves its part of the pose at the defaults; _Apply skips the
// same part, so those defaults are not written to the camera.
VirtualCamFreeLookHandler::Pose VirtualCamFreeLookHandler::_Current(ControllerCamera& c) {
  Pose p;
  if (const tb::FreeLookRig* rig = c.VirtualCamera()) {
    p.x = rig->m_XAxis.Value;
    p.y = rig->m_YAxis.Value;
    p.top = rig->m_Orbits.top;
    p.middle = rig->m_Orbits.middle;
    p.bottom = rig->m_Orbits.bottom;
  }
  if (const tb::Transform* lookAt = c.LookAtObjectForVirtualCamera()) {
    // Position is taken in world space but rotation as local Euler angles; _Apply writes them back
    // in the same spaces.
    p.lookAtPosition = lookAt->position();
    p.lookAtRotation = lookAt->localEulerAngles();
  }
  return p;
}

// Callers pass withXAxis as false while the rotation runs, since writing pose.x would undo the
// turn made in Update.
void VirtualCamFreeLookHandler::_Apply(ControllerCamera& c, const Pose& pose, bool withXAxis) const {
  if (tb::FreeLookRig* rig = c.VirtualCamera()) {
    if (_overrideXAxisValue && withXAxis) rig->m_XAxis.Value = pose.x;
    if (_overrideYAxisValue) rig->m_YAxis.Value = pose.y;
    if (_overrideTopRig) rig->m_Orbits.top = pose.top;
    if (_overrideMiddleRig) rig->m_Orbits.middle = pose.middle;
    if (_overrideBottomRig) rig->m_Orbits.bottom = pose.bottom;
  }
  if (tb::Transform* lookAt = c.LookAtObjectForVirtualCamera()) {
    if (_overrideLookAtObjectPosition) lookAt->set_position(pose.lookAtPosition);
    if (_overrideLookAtObjectRotation) lookAt->set_localEulerAngles(pose.lookAtRotation);
  }
}

void VirtualCamFreeLookHandler::BeginMoveCamera(ControllerCamera* cameraController, bool bMoveInstantly) {
  if (!cameraController) return;
  // Handles a zero or negative duration here, before any move state is set up.
  if (_movingDuration <= 0.0f || bMoveInstantly) {
    _Apply(*cameraController, _Target(), true);
    return;
  }
  _moveByDampen = false;
  _elapsed = 0.0f;
  _started = true;
  // The timed step blends from this fixed start. Reading the camera anew each frame would compound
  // the blend and bend its linear course.
  _original = _Current(*cameraController);
  _cameraController = cameraController;
}

void VirtualCamFreeLookHandler::BeginMoveCameraByDampen(ControllerCamera* cameraController, float dampenValue) {
  // Must come first, because BeginMoveCamera clears _moveByDampen. A _movingDuration of zero or
  // less still jumps to the target at once, as no stepped move is started then.
  BeginMoveCamera(cameraController, false);
  _dampenValue = dampenValue;
  _moveByDampen = true;
}

void VirtualCamFreeLookHandler::Update() {
  const float dt = tb::Time::deltaTime();
  // The rotation does not depend on _started and goes on after a move has ended. Scaling by dt
  // makes its speed count per second.
  if (ControllerCamera* c = _cameraController.Get(); c && _startedRotation)
    if (tb::FreeLookRig* rig = c->VirtualCamera()) rig->m_XAxis.Value += _rotationSpeed * dt;
  if (_moveByDampen)
    _StepDampened(dt);
  else
    _StepTimed(dt);
}

// With a duration of 2 s and 0.5 s elapsed, t is 0.25, so an x axis going from 10 to 30 stands at
// 15.
void VirtualCamFreeLookHandler::_StepTimed(float deltaTime) {
  ControllerCamera* c = _cameraController.Get();
  if (!c || !_started) return;
  _elapsed += deltaTime;
  // A duration set to 0 during the blend ends it rather than dividing by it.
  const float t = _movingDuration > 0.0f ? tb::Clamp01(_elapsed / _movingDuration) : 1.0f;
  const Pose& a = _original;
  const Pose b = _Target();
  const Pose p{a.x + t * (b.x - a.x),
               a.y + t * (b.y - a.y),
               LerpOrbit(a.top, b.top, t),
               LerpOrbit(a.middle, b.middle, t),
               LerpOrbit(a.bottom, b.bottom, t),
               a.lookAtPosition + t * (b.lookAtPosition - a.lookAtPosition),
               a.lookAtRotation + t * (b.lookAtRotation - a.lookAtRotation)};
  _Apply(*c, p, !_startedRotation);
  // The pose for t = 1 has just been applied, so the move can stop without a further step.
  if (t >= 1.0f) _started = false;
}

// Starts from the camera's current pose each frame and closes a share f of the remaining gap, so
// it uses neither _original nor _elapsed.
void VirtualCamFreeLookHandler::_StepDampened(float deltaTime) {
  ControllerCamera* c = _cameraController.Get();
  if (!c || !_started) return;
  const float f = tb::Clamp01(MyHelper::DampenFactor(_dampenValue, deltaTime));
  const Pose target = _Target();
  Pose p = _Current(*c);
  bool moved = false, allClose = true;
  // Closeness is measured after the step: from 0 toward 8 with f = 0.25 the value becomes 2, and
  // the remaining 6 is what is compared.
  auto step = [&](float& value, float goal) {
    value += f * (goal - value);
    moved = true;
    allClose = allClose && std::fabs(goal - value) <= kDampenCloseEnough;
  };
  auto stepOrbit = [&](Orbit& value, const Orbit& goal) {
    step(value.m_Height, goal.m_Height);
    step(value.m_Radius, goal.m_Radius);
  };
  // Judges a vector by the length of its remaining gap, not by each component.
  auto stepVector = [&](tb::Vec3& value, const tb::Vec3& goal) {
    value += f * (goal - value);
    moved = true;
    allClose = allClose && tb::Magnitude(goal - value) <= kDampenCloseEnough;
  };
  // Left out during a rotation; otherwise the turning axis would be pulled back and could keep the
  // move from ending.
  if (_overrideXAxisValue && !_startedRotation) step(p.x, target.x);
  if (_overrideYAxisValue) step(p.y, target.y);
  if (_overrideTopRig) stepOrbit(p.top, target.top);
  if (_overrideMiddleRig) stepOrbit(p.middle, target.middle);
  if (_overrideBottomRig) stepOrbit(p.bottom, target.bottom);
  if (_overrideLookAtObjectPosition) stepVector(p.lookAtPosition, target.lookAtPosition);
  if (_overrideLookAtObjectRotation) stepVector(p.lookAtRotation, target.lookAtRotation);
  // No value took part, so there is nothing to wait for and the move ends here.
  if (!moved) {
    _started = false;
    return;
  }
  // The move ends when every value has arrived, not when the first one has.
  if (allClose) {
    // Writes the exact target instead of p, removing the remainder that the tolerance allows.
    _Apply(*c, target, !_startedRotation);
    _started = false;
  } else {
    _Apply(*c, p, !_startedRotation);
  }
}

// Sets this handler's own values to a mix of a and b, where factor 0 gives a and 1 gives b. This
// handler's override flags decide which values change; the flags of a and b are not consulted, and
// duration and rotation speed stay as they are.
void VirtualCamFreeLookHandler::Lerp(const VirtualCamFreeLookHandler& a, const VirtualCamFreeLookHandler& b,
                                     float factor) {
  const float t = tb::Clamp01(factor);
  if (_overrideXAxisValue) _xAxisValue = a._xAxisValue + t * (b._xAxisValue - a._xAxisValue);
  if (_overrideYAxisValue) _yAxisValue = a._yAxisValue + t * (b._yAxisValue - a._yAxisValue);
  if (_overrideTopRig) _topRig = LerpOrbit(a._topRig, b._topRig, t);
  if (_overrideMiddleRig) _middleRig = LerpOrbit(a._middleRig, b._middleRig, t);
  if (_overrideBottomRig) _bottomRig = LerpOrbit(a._bottomRig, b._bottomRig, t);
  if (_overrideLookAtObjectPosition)
    _lookAtObjectPosition = a._lookAtObjectPosition + t * (b._lookAtObjectPosition - a._lookAtObjectPosition);
  if (_overrideLookAtObjectRotation)
    _lookAtObjectRotation = a._lookAtObjectRotation + t * (b._lookAtObjectRotation - a._lookAtObjectRotation);
}

// Takes over the axes and orbits whatever the override flags say. The flags and the look-at pose
// are unchanged, so a copied value reaches a camera only if its flag is set.
void VirtualCamFreeLookHandler::CopyFreeLookCamera(const tb::FreeLookRig& rig) {
  _xAxisValue = rig.m_XAxis.Value;
  _yAxisValue = rig.m_YAxis.Value;
  _topRig = rig.m_Orbits.top;
  _middleRig = rig.m_Orbits.middle;
  _bottomRig = rig.m_Orbits.bottom;
}
