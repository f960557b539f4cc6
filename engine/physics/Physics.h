// Static queries on the running engine's physics world. Ray casts test the
// colliders as they stand now (no need to wait for a step), hit triggers
// unless queriesHitTriggers is off, and skip a collider the ray starts in.
// The default mask takes every layer.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/VectorTypes.h"

namespace tb {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// Pointers are valid for the call that produced the hit only.
struct RaycastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit. False for a zero direction or a negative length.
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kAllLayers);
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      int layerMask = kAllLayers);
  // Every hit, nearest first (ties keep registration order).
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                            int layerMask = kAllLayers);

  static Vec3 gravity();
  static void set_gravity(const Vec3& g);
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);
};

}  // namespace tb
