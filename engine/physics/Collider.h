// Base of the collision shapes on a scene object (box, sphere, capsule). While
// enabled on an active object it is registered with the physics world, which
// tests it in ray casts and fixed steps and raises contacts on its object and
// on the object of its rigid body. Its layer and tag are its object's.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Shapes.h"

namespace tb {

class Rigidbody;
struct RaycastHit;

class Collider : public Component {
 public:
  Vec3 center{0.0f};  // the shape's centre in the object's local space
  bool isTrigger = false;

  // The body that moves this collider: the nearest enabled rigid body on its
  // object or a parent; else null (a static collider).
  Rigidbody* attachedRigidbody() const;
  // World-space shape, from the transform as it is now.
  virtual WorldShape worldShape() const = 0;
  Bounds bounds() const { return worldShape().bounds(); }
  // This collider alone; a ray starting inside it does not hit it.
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const;

  int layer() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const { return this->tag() == tag; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<Collider>& f) {
    f.Add("center", &Collider::center).Add("isTrigger", &Collider::isTrigger);
  }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  Vec3 last_center_{0.0f};  // world centre at the end of the last fixed step
  bool has_last_ = false;   // cleared on enable and teleport: nothing to sweep from
  // How the last fixed step saw it. A collider that stood unchanged then and
  // does now keeps its contacts with others that did too, untested.
  WorldShape last_shape_;
  Handle<Rigidbody> last_body_;
  bool last_dynamic_ = false;
  bool last_trigger_ = false;
  bool rested_ = false;
};

// One contact as seen from one side. Pointers are valid for the call only.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, or null
  SceneObject* object = nullptr;   // its object
  Vec3 point{0.0f};
  Vec3 normal{0.0f};            // from the other collider toward this one
  Vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's; an enter gives it at impact
};

}  // namespace tb
