/*
 * Turns the two axis values of a rig into a camera position and rotation, and chooses which rig
 * does so each frame. A rig registers with FreeLookRigs when enabled; Present then asks Active for
 * the winner and calls its Solve, which moves the driven camera. If the winner has no target or
 * camera, nothing moves and no other rig is tried.
 */
#include "engine/render/FreeLookRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace tb {

float FreeLookAxis::Normalized() const {
  const float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
  if (!std::isfinite(Value)) return lo;
  if (!m_Wrap || hi == lo) return Clamp(Value, lo, hi);
  // With limits -180 and 180, a value of 190 becomes -180 + Repeat(370, 360) = -170. The
  // equal-limits case has already returned, so the length is not zero.
  return lo + Repeat(Value - lo, hi - lo);
}

Camera* FreeLookRig::drivenCamera() const {
  Camera* c = camera.Get();
  return c ? c : Camera::main();
}

FreeLookOrbit FreeLookRig::BlendedOrbit() const {
  const float y = m_YAxis.Normalized();
  const FreeLookOrbit& from = y < 0.5f ? m_Orbits.bottom : m_Orbits.middle;
  const FreeLookOrbit& to = y < 0.5f ? m_Orbits.middle : m_Orbits.top;
  // Each half of the axis is stretched to 0..1. With the default orbits, y = 0.25 gives t = 0.5,
  // so height 1.45 and radius 2.15.
  const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
  return {LerpUnclamped(from.m_Height, to.m_Height, t), LerpUnclamped(from.m_Radius, to.m_Radius, t)};
}

bool FreeLookRig::CameraPose(Vec3& position, Quat& rotation) const {
  const Transform* follow = m_Follow.Get();
  const Transform* look = m_LookAt.Get();
  // Either target can stand in for the other: without a follow target the camera orbits the
  // look-at target, and below it looks at the follow target when there is no look-at.
  if (!follow) follow = look;
  if (!follow) return false;
  const FreeLookOrbit orbit = BlendedOrbit();
  const Quat heading = AngleAxis(m_XAxis.Normalized(), Vec3(0.0f, 1.0f, 0.0f));
  position = follow->position() + heading * Vec3(0.0f, orbit.m_Height, -orbit.m_Radius);
  const Vec3 target = look ? look->position() : follow->position();
  // Looking from the target itself keeps the heading instead of a degenerate turn.
  rotation = target == position ? heading : LookRotation(target - position, Vec3(0.0f, 1.0f, 0.0f));
  return true;
}

bool FreeLookRig::Solve() {
  Camera* c = drivenCamera();
  Vec3 p;
  Quat q;
  if (!c || !CameraPose(p, q)) return false;
  c->transform()->SetPositionAndRotation(p, q);
  return true;
}

void FreeLookRig::OnEnable() { Engine::Current().System<FreeLookRigs>().Add(this); }

void FreeLookRigs::Add(FreeLookRig* rig) {
  // The order is renewed even for a rig already listed, so enabling it again makes it the newest
  // among equals.
  rig->enabled_order_ = next_order_++;
  if (std::find(rigs_.begin(), rigs_.end(), Handle<FreeLookRig>(rig)) == rigs_.end()) rigs_.emplace_back(rig);
}

FreeLookRig* FreeLookRigs::Active() {
  // Dead handles must go first, because the loop uses Get() without a null check. Disabled rigs
  // stay listed and are merely skipped.
  std::erase_if(rigs_, [](const Handle<FreeLookRig>& h) { return !h; });
  FreeLookRig* best = nullptr;
  for (const Handle<FreeLookRig>& h : rigs_) {
    FreeLookRig* r = h.Get();
    if (!r->isActiveAndEnabled()) continue;
    if (!best || r->m_Priority > best->m_Priority ||
        (r->m_Priority == best->m_Priority && r->enabled_order_ > best->enabled_order_))
      best = r;
  }
  return best;
}

void FreeLookRigs::Present() {
  if (FreeLookRig* r = Active()) r->Solve();
}

REGISTER_COMPONENT(FreeLookRig);

}  // namespace tb
