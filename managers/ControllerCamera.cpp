/*
 * Ties the rig to its look-at object on waking, or changes nothing if either is unset.
 */
#include "managers/ControllerCamera.h"

REGISTER_COMPONENT(ControllerCamera);

void ControllerCamera::Awake() {
  tb::FreeLookRig* rig = _virtualCamera.Get();
  tb::Transform* lookAt = _virtualCameraLookAtObject.Get();
  if (!rig || !lookAt) return;
  rig->m_Follow = lookAt;
  rig->m_LookAt = lookAt;
}
