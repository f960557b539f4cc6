/*
 * Links a collider to its body and to the physics world. Enabling and disabling register and
 * unregister it, and both wake the body that carries it, since its set of shapes changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace tb {

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object, so a body there wins over one on a parent; dead or
  // disabled bodies are passed over.
  for (SceneObject* o = object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* r = ComponentCasts::Cast<Rigidbody>(c.get()); r && r->alive() && r->isActiveAndEnabled()) return r;
  return nullptr;
}

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const {
  Vec3 dir;
  float distance = 0;
  Vec3 normal(0.0f);
  if (!PhysicsWorld::UnitRay(direction, maxDistance, dir) ||
      !RayShape(worldShape(), origin, dir, maxDistance, distance, normal))
    return false;
  hit = PhysicsWorld::MakeHit(const_cast<Collider*>(this), origin, dir, distance, normal);
  return true;
}

int Collider::layer() const { return object() ? object()->layer() : 0; }

const std::string& Collider::tag() const {
  static const std::string kNone;
  return object() ? object()->tag() : kNone;
}

void Collider::OnEnable() {
  // Without a remembered centre the first step sees no motion, instead of sweeping from where the
  // collider was before it was disabled.
  has_last_ = false;
  if (Rigidbody* body = attachedRigidbody()) body->WakeUp();
  Engine::Current().System<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
  if (Rigidbody* body = attachedRigidbody()) body->WakeUp();
  Engine::Current().System<PhysicsWorld>().Remove(this);
}

}  // namespace tb
