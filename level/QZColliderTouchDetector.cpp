/*
 * Detects a click on one collider by testing the pointer at both ends of the gesture. An accepted
 * press zeroes a timer that runs on unscaled time, and the release raises the callback if it comes
 * soon enough and still hits the collider.
 */
#include "level/QZColliderTouchDetector.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"

REGISTER_COMPONENT(QZColliderTouchDetector);

void QZColliderTouchDetector::Update() { _UpdateFrame(tb::Time::unscaledDeltaTime(), PointerFrame::Read()); }

void QZColliderTouchDetector::_UpdateFrame(float unscaledDeltaTime, const PointerFrame& pointer) {
  // Counted before the release test, so the release frame's own time is included: with frames of
  // 0.06 s, a release two frames after the press (0.12) passes the default limit and one after
  // three (0.18) does not.
  _clickElapsed += unscaledDeltaTime;
  const tb::Vec2 screen(pointer.position.x, pointer.position.y);
  if (pointer.down) {
    if (!MyHelper::PointOverGui(screen) && _IsColliderTouched(pointer.position)) {
      _clickElapsed = 0.0f;
      _clickTouched = true;
    }
  } else if (pointer.up && _clickTouched) {
    if (_IsColliderTouched(pointer.position) && _clickElapsed <= _maxTimeForClick && !MyHelper::PointOverGui(screen))
      OnColliderClicked(this, _touchCollider.Get());
  }
}

bool QZColliderTouchDetector::_IsColliderTouched(const tb::Vec3& position) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  const tb::Collider* target = _touchCollider.Get();
  if (!camera || !target) return false;
  const tb::Ray ray = camera->ScreenPointToRay(tb::Vec3(position.x, position.y, 0.0f));
  tb::RaycastHit hit;
  // Whatever collider the ray reports must be the target itself, so another one reported in its
  // place blocks the click.
  return tb::Physics::Raycast(ray.origin, ray.direction, hit) && hit.collider == target;
}
