/*
 * Forwards each static call to the physics world of the current engine and keeps no state of its
 * own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace tb {
namespace {
// Looked up on every call, so nothing here holds on to a world when the current engine changes.
PhysicsWorld& World() { return Engine::Current().System<PhysicsWorld>(); }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return World().Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask) {
  // The hit is needed only to make the call; the caller wants just the yes or no.
  RaycastHit hit;
  return World().Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int layerMask) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask);
}

Vec3 Physics::gravity() { return World().gravity; }
// Sleeping bodies notice the new value in the next fixed step, where Integrate compares it with
// the last one.
void Physics::set_gravity(const Vec3& g) { World().gravity = g; }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

}  // namespace tb
