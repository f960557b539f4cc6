/*
 * Forwards held pointer moves and looks for a collectable object under each of them.
 */
#include "level/QZInputHandlerDragCollect.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZInputHandlerDragCollect);

void QZInputHandlerDragCollect::_OnMoving(float, bool touched, const tb::Vec3& mousePosition, float, float) {
  if (!touched) return;
  // Raised before the camera test, so moves are reported even without a camera.
  OnMouseMoving(mousePosition);
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!camera) return;
  const tb::Ray ray = camera->ScreenPointToRay(mousePosition);
  tb::RaycastHit hit;
  // Nothing remembers earlier hits: an object that stays under the pointer is reported again on
  // each held frame, and the receiver must cope with repeats.
  if (tb::Physics::Raycast(ray.origin, ray.direction, hit) && hit.object->CompareTag(_tagCollectingObject))
    OnObjectCollecting(hit.object);
}
