// The hub's camera manager: before a preset starts to move or turn the play
// camera it stops the preset that started last, so one preset drives the rig
// at a time. Its follow mode keeps the camera's look-at object at a fixed
// offset from a moving object every frame (the runner). Tasks, the play-scene
// controller and the camera post events call it.
#pragma once

#include "engine/core/Component.h"
#include "foundation/IGameManager.h"
#include "managers/ControllerCamera.h"
#include "managers/VirtualCamFreeLookHandlerBase.h"

class VirtualCameraManager : public tb::Component, public IGameManager {
 public:
  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  bool IsInitialized() const { return _bInitialized; }

  void BeginNewCameraMove(VirtualCamFreeLookHandlerBase* cam, ControllerCamera* cameraController, bool moveInstant);
  void BeginNewCameraMoveByDampen(VirtualCamFreeLookHandlerBase* cam, ControllerCamera* cameraController,
                                  float dampenValue);
  void BeginNewCameraRotation(VirtualCamFreeLookHandlerBase* cam);
  void BeginFollowing(tb::Transform* followingObject, ControllerCamera* camController);
  void StopFollowing();

  // The preset that started last; null once it is destroyed.
  VirtualCamFreeLookHandlerBase* currentCameraHandler() const { return _currentCameraHandler.Get(); }

  void Update() override;

 private:
  void _StopCurrent();

  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
  tb::Handle<VirtualCamFreeLookHandlerBase> _currentCameraHandler;
  tb::Handle<ControllerCamera> _cameraController;
  tb::Vec3 _offset{0.0f};
  tb::Handle<tb::Transform> _followingObject;
};
