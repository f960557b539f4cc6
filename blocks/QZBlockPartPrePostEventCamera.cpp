/*
 * Hands the preset and the instant flag to the camera manager when the step is shown; the move
 * begins only if the preset, the play camera and the manager are all there.
 */
#include "blocks/QZBlockPartPrePostEventCamera.h"

#include "blocks/BlockHub.h"
#include "managers/VirtualCameraManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventCamera);

void QZBlockPartPrePostEventCamera::ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/, bool executeInstantly) {
  if (VirtualCamFreeLookHandlerBase* cam = _cam.Get()) _ExecuteEventCamera(cam, executeInstantly);
}

void QZBlockPartPrePostEventCamera::_ExecuteEventCamera(VirtualCamFreeLookHandlerBase* cam, bool executeInstantly) {
  ControllerCamera* camera = BlockHub::PlayCamera();
  VirtualCameraManager* manager = BlockHub::VirtualCamera();
  if (!camera || !manager) return;
  manager->BeginNewCameraMove(cam, camera, executeInstantly);
}
