/*
 * Toggles the object that carries the trail, while MoveTo moves this component's own transform
 * whether the trail is shown or hidden.
 */
#include "effects/QZPfTrail.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZPfTrail);

void QZPfTrail::Awake() {
  // Starts hidden, so nothing is drawn before the first ShowTrail(true).
  if (_trailRenderer) ShowTrail(false);
}

void QZPfTrail::ShowTrail(bool bShow) {
  tb::TrailRenderer* trail = _trailRenderer.Get();
  if (!trail) return;
  tb::SceneObject* o = trail->object();
  if (o->activeSelf() == bShow) return;
  o->SetActive(bShow);
  if (!bShow) trail->Clear();
}

void QZPfTrail::MoveTo(const tb::Vec3& pos) { transform()->set_position(pos); }
