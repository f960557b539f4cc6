/*
 * Binds the debris helper to the component's life: Awake collects the pieces under the root,
 * ExplodeBuilding launches them, and Update advances them and fires OnAllMeshDestroyed when Tick
 * reports true.
 */
#include "effects/QZPfMeshExplosionBuilding.h"

#include <utility>

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZPfMeshExplosionBuilding);

void QZPfMeshExplosionBuilding::Awake() {
  tb::Transform* root = _buildingRoot.Get();
  if (!root || !_explodingCenter) return;
  // Limits entered in reverse, such as 500 and 300, are swapped so that Explode gets the smaller
  // force first.
  if (_explodingForceMin > _explodingForceMax) std::swap(_explodingForceMin, _explodingForceMax);
  _debris.Collect(root);
}

void QZPfMeshExplosionBuilding::ExplodeBuilding() {
  // Without a centre nothing was collected, so nothing flies.
  const tb::Transform* c = _explodingCenter.Get();
  _debris.Explode(c ? c->position() : tb::Vec3(0.0f), _explodingForceMin, _explodingForceMax, _debrisDisappearTime);
}

void QZPfMeshExplosionBuilding::Reset() { _debris.Reset(); }

void QZPfMeshExplosionBuilding::Update() {
  if (_debris.Tick(tb::Time::deltaTime())) OnAllMeshDestroyed();
}
