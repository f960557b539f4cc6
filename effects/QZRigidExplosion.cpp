/*
 * Feeds its settings to a debris object and advances it each frame; when the pieces hide, it
 * raises the callback before destroying its own object, so listeners run while that still exists.
 */
#include "effects/QZRigidExplosion.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(QZRigidExplosion);

void QZRigidExplosion::Awake() {
  tb::Transform* root = _rootDebris.Get();
  if (!root) return;
  if (_explodingForceMin > _explodingForceMax) std::swap(_explodingForceMin, _explodingForceMax);
  _debris.Collect(root);
}

void QZRigidExplosion::Explode() {
  const tb::Transform* c = _explodingCenter.Get();
  // Without a centre transform, the default offset puts the centre 5 units below the object, which
  // drives the pieces upwards.
  const tb::Vec3 centre = c ? c->position() : transform()->position() + _explodingCenterOffset;
  _debris.Explode(centre, _explodingForceMin, _explodingForceMax, _debrisDisappearTime);
}

void QZRigidExplosion::Reset() { _debris.Reset(); }

void QZRigidExplosion::Update() {
  if (!_debris.Tick(tb::Time::deltaTime())) return;
  OnAllMeshDestroyed();
  if (_autoDestroy) tb::Destroy(object());
}
