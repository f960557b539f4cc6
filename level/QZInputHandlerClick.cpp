/*
 * Finds clicks by casting a ray at the press and another at the release. The press stores its time
 * and a flag, and the release compares the time, casts again and passes on the collider it hits.
 */
#include "level/QZInputHandlerClick.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZInputHandlerClick);

void QZInputHandlerClick::_UpdateClick(const PointerFrame& pointer) {
  // Without a callback no press is recorded either, so attaching one between press and release
  // yields no click.
  if (!OnClicked) return;
  if (pointer.down && _IsRightColliderTouched(pointer.position)) {
    _touchTimeForClick = tb::Time::time();
    _touchedForClick = true;
  }
  if (pointer.up) {
    // With the default limit, a press at 10.0 s counts when released at 10.15 s but not at 10.3 s.
    if (_touchedForClick && tb::Time::time() - _touchTimeForClick <= _clickTimeThreshold)
      if (tb::Collider* hit = _IsRightColliderTouched(pointer.position)) OnClicked(hit);
    // Any release ends the attempt, even a late one or one that misses.
    _touchedForClick = false;
  }
}

tb::Collider* QZInputHandlerClick::_IsRightColliderTouched(const tb::Vec3& position) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!camera) return nullptr;
  const tb::Ray ray = camera->ScreenPointToRay(position);
  tb::RaycastHit hit;
  if (!tb::Physics::Raycast(ray.origin, ray.direction, hit)) return nullptr;
  const tb::Collider* check = _checkCollider.Get();
  if (check && hit.collider != check) return nullptr;
  return hit.collider;
}
