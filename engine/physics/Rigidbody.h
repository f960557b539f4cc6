// A simulated body. Unless kinematic, the physics world moves its object (and
// every collider in its subtree that has no nearer body) each fixed step: in
// world space, whatever its parent does. Forces wait for the next fixed step:
// Force gives dv = F*dt/m, Acceleration dv = F*dt, Impulse dv = F/m,
// VelocityChange dv = F. A kinematic body ignores forces and gravity; it moves
// only where its transform is put, and the world sweeps that move.
//
// Sleeping: a dynamic body whose speed stays below kSleepSpeed and whose spin
// stays below kSleepSpin for kTimeToSleep, together with every dynamic body
// it touches, falls asleep: its velocities are zeroed and the world neither
// integrates it nor tests it against sleeping, static or unmoved kinematic
// colliders (their contacts stay as they were). It wakes on a solid contact
// with anything that moved or changed, on losing a contact, on a force or
// torque, on a velocity, pose (also through a parent), gravity, constraint or
// useGravity change, on a collider of its own enabled, disabled or resized, on
// being enabled, and on WakeUp(). A kinematic body never sleeps.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

namespace tb {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bits of Rigidbody::constraints; axes are world axes.
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
  };
};

class Rigidbody : public Component {
 public:
  static constexpr float kSleepSpeed = 0.01f;  // world units per second
  static constexpr float kSleepSpin = 0.035f;  // radians per second (2 degrees)
  static constexpr float kTimeToSleep = 0.5f;  // seconds below both
  float mass = 1;                              // values at or below zero act as a tiny mass
  float drag = 0;                              // per second: v *= max(0, 1 - drag * dt)
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  Vec3 velocity{0.0f};         // world units per second
  Vec3 angularVelocity{0.0f};  // radians per second, world axes
  float maxAngularVelocity = 7;
  // Diagonal inertia about the world axes; zero: a solid box filling the
  // bounds of the body's colliders (a unit cube without any).
  Vec3 inertiaTensor{0.0f};

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `position` with force * (1 - distance / radius); nothing
  // beyond the radius, no falloff for a radius <= 0. The push direction is
  // taken from a point `upwardsModifier` below the explosion, which lifts.
  void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  Vec3 position() const;
  Quat rotation() const;
  // Teleports: the move is not swept, so nothing on the way is touched.
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  Vec3 EffectiveInertia() const;

  bool IsSleeping() const { return sleeping_; }
  // Puts a dynamic body to sleep now: velocities and pending forces zeroed.
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<Rigidbody>& f) {
    f.Add("mass", &Rigidbody::mass)
        .Add("drag", &Rigidbody::drag)
        .Add("angularDrag", &Rigidbody::angularDrag)
        .Add("useGravity", &Rigidbody::useGravity)
        .Add("isKinematic", &Rigidbody::isKinematic)
        .Add("constraints", &Rigidbody::constraints)
        .Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Add("inertiaTensor", &Rigidbody::inertiaTensor);
  }

 private:
  friend class PhysicsWorld;
  float InverseMass() const;
  void ClearPending();

  Vec3 accel_{0.0f}, dv_{0.0f};  // pending linear change: per second, and at once
  Vec3 alpha_{0.0f}, dw_{0.0f};  // pending angular change
  Vec3 last_position_{0.0f};     // at the end of the last fixed step
  bool has_last_ = false;
  float toi_ = 1;  // earliest solid impact in the current step
  bool sleeping_ = false;
  float still_ = 0;  // seconds below the sleep speeds
  // What a sleeping body was put to sleep with; any change wakes it.
  Mat4 rest_pose_{1.0f};
  bool rest_gravity_ = true;
  int rest_constraints_ = 0;
  int slot_ = 0;  // index among the world's bodies in the current step
};

}  // namespace tb
