/*
 * Hands the camera rig from one preset to the next and, apart from that, moves the look-at object
 * along with a followed one. Each Begin method first stops the remembered preset, then checks its
 * arguments, so a call with null still halts the running one. Starting a preset does not end a
 * follow; StopFollowing does.
 */
#include "managers/VirtualCameraManager.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(VirtualCameraManager);

void VirtualCameraManager::_StopCurrent() {
  if (VirtualCamFreeLookHandlerBase* current = _currentCameraHandler.Get()) {
    current->StopMoveCamera();
    current->StopCamereaRotation();
  }
}

void VirtualCameraManager::BeginNewCameraMove(VirtualCamFreeLookHandlerBase* cam, ControllerCamera* cameraController,
                                              bool moveInstant) {
  _StopCurrent();
  if (!cam || !cameraController) return;
  _currentCameraHandler = cam;
  cam->BeginMoveCamera(cameraController, moveInstant);
}

void VirtualCameraManager::BeginNewCameraMoveByDampen(VirtualCamFreeLookHandlerBase* cam,
                                                      ControllerCamera* cameraController, float dampenValue) {
  _StopCurrent();
  if (!cam || !cameraController) return;
  _currentCameraHandler = cam;
  cam->BeginMoveCameraByDampen(cameraController, dampenValue);
}

void VirtualCameraManager::BeginNewCameraRotation(VirtualCamFreeLookHandlerBase* cam) {
  _StopCurrent();
  if (!cam) return;
  _currentCameraHandler = cam;
  cam->BeginCameraRotation();
}

void VirtualCameraManager::BeginFollowing(tb::Transform* followingObject, ControllerCamera* camController) {
  _StopCurrent();
  if (!followingObject || !camController) return;
  tb::Transform* lookAt = camController->LookAtObjectForVirtualCamera();
  if (!lookAt) return;
  _followingObject = followingObject;
  _cameraController = camController;
  // The offset is taken once, in world axes: look-at (0, 3, 5) and object (0, 1, 2) give (0, 2,
  // 3), so an object at (4, 1, 2) later puts the look-at at (4, 3, 5).
  _offset = lookAt->position() - followingObject->position();
}

void VirtualCameraManager::StopFollowing() {
  _followingObject = nullptr;
  _cameraController = nullptr;
  _offset = tb::Vec3(0.0f);
}

void VirtualCameraManager::Update() {
  tb::Transform* following = _followingObject.Get();
  ControllerCamera* controller = _cameraController.Get();
  if (!following || !controller) return;
  if (tb::Transform* lookAt = controller->LookAtObjectForVirtualCamera())
    lookAt->set_position(following->position() + _offset);
}
