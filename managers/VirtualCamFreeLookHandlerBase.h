// What the camera manager needs of a camera preset, which the level flow
// implements (VirtualCamFreeLookHandler): start a move of the rig to its pose
// (at once, blended or dampened) or a rotation, and stop either. Presets sit
// in levels and figures; the manager lets only one drive the rig at a time.
#pragma once

#include "engine/core/Component.h"

class ControllerCamera;

class VirtualCamFreeLookHandlerBase : public tb::Component {
 public:
  virtual void BeginMoveCamera(ControllerCamera* /*cameraController*/, bool /*moveInstant*/) {}
  virtual void BeginMoveCameraByDampen(ControllerCamera* /*cameraController*/, float /*dampenValue*/) {}
  virtual void BeginCameraRotation() {}
  virtual void StopMoveCamera() {}
  virtual void StopCamereaRotation() {}
};
