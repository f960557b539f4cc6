/*
 * Turns forces and torques into pending sums (accel_ and alpha_ per second, dv_ and dw_ at once)
 * that wait here for PhysicsWorld, a friend class, to use in its fixed step. Calls that add motion
 * or move the body wake it first, because sleeping bodies are not integrated. Enabling and
 * disabling register the body with the world and reset its sleep state.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace tb {

REGISTER_COMPONENT(Rigidbody);

namespace {
// Floor for the mass and for computed inertia, so divisions by them stay finite; a mass of 0 gives
// an inverse of about 1e7.
constexpr float kMinMass = 1e-7f;
}

float Rigidbody::InverseMass() const { return 1.0f / std::max(mass, kMinMass); }

void Rigidbody::ClearPending() { accel_ = dv_ = alpha_ = dw_ = Vec3(0.0f); }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  WakeUp();
  switch (mode) {
    case ForceMode::Force:
      accel_ += force * InverseMass();
      break;
    case ForceMode::Acceleration:
      accel_ += force;
      break;
    case ForceMode::Impulse:
      dv_ += force * InverseMass();
      break;
    case ForceMode::VelocityChange:
      dv_ += force;
      break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic) return;
  WakeUp();
  const Vec3 inverse = 1.0f / EffectiveInertia();
  switch (mode) {
    case ForceMode::Force:
      alpha_ += torque * inverse;
      break;
    case ForceMode::Acceleration:
      alpha_ += torque;
      break;
    case ForceMode::Impulse:
      dw_ += torque * inverse;
      break;
    case ForceMode::VelocityChange:
      dw_ += torque;
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic) return;
  const Vec3 p = this->position();
  const float distance = glm::length(p - position);
  if (radius > 0 && distance > radius) return;
  // With force 10 and radius 8, a body 2 away gets 10 * (1 - 2 / 8) = 7.5. The falloff uses the
  // real explosion point; only the direction uses the lowered one.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  Vec3 dir = p - (position - Vec3(0, upwardsModifier, 0));
  const float len = glm::length(dir);
  dir = len > 1e-5f ? dir / len : Vec3(0, 1, 0);
  AddForce(dir * (force * falloff), mode);
}

Vec3 Rigidbody::position() const { return transform()->position(); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::set_position(const Vec3& p) {
  WakeUp();
  transform()->set_position(p);
  // The colliders keep their own last pose, so each one attached to this body must forget it too,
  // or it would still be swept.
  has_last_ = false;
  for (Collider* c : object()->GetComponentsInChildren<Collider>())
    if (c->attachedRigidbody() == this) c->has_last_ = false;
}

void Rigidbody::set_rotation(const Quat& q) {
  WakeUp();
  transform()->set_rotation(q);
}

void Rigidbody::Sleep() {
  if (isKinematic) return;
  velocity = angularVelocity = Vec3(0.0f);
  ClearPending();
  sleeping_ = true;
  still_ = kTimeToSleep;
  // The world matrix is kept, not the local one, so that a parent's move also shows as a change.
  rest_pose_ = transform()->localToWorldMatrix();
  rest_gravity_ = useGravity;
  rest_constraints_ = constraints;
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  still_ = 0;
}

Vec3 Rigidbody::EffectiveInertia() const {
  const float m = std::max(mass, kMinMass);
  if (inertiaTensor.x > 0 && inertiaTensor.y > 0 && inertiaTensor.z > 0) return inertiaTensor;
  bool any = false;
  Bounds all;
  for (Collider* c : object()->GetComponentsInChildren<Collider>()) {
    // A collider that belongs to a nearer body must not add to this one's size.
    if (c->attachedRigidbody() != this) continue;
    const Bounds b = c->bounds();
    if (any)
      all.Encapsulate(b);
    else
      all = b;
    any = true;
  }
  const Vec3 s = any ? all.size() : Vec3(1.0f);
  // Mass 12 and sides 1, 2, 3 give (4 + 9, 1 + 9, 1 + 4) = (13, 10, 5).
  const Vec3 inertia = Vec3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) * (m / 12.0f);
  return glm::max(inertia, Vec3(kMinMass));
}

void Rigidbody::OnEnable() {
  has_last_ = false;
  WakeUp();
  Engine::Current().System<PhysicsWorld>().Add(this);
}

void Rigidbody::OnDisable() {
  // Forces still pending are dropped, so they cannot act when the body is enabled again.
  ClearPending();
  WakeUp();
  Engine::Current().System<PhysicsWorld>().Remove(this);
}

}  // namespace tb
