// A pooled bullet, fired by the soldier's finish action and the gun post
// event: it flies straight along its direction at a fixed speed and ends
// itself at its flight length, or when a target or the dummy it hits ends
// it. Its object carries the tag "TagBullet", by which they know it.
#pragma once

#include "engine/core/Callback.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

namespace tb {
class Collider;
}

class QZPfBulletBase : public GameComponentBase, public IObjectPool {
 public:
  // The bullet in flight that touched us through `other`: a collider tagged
  // "TagBullet" whose object (or the one it stands for) is a bullet. Null
  // for anything else, and for a bullet already ended by an earlier contact.
  static QZPfBulletBase* FromContact(const tb::Collider* other);

  // Raised once when the flight ends, before the bullet goes back to its pool.
  tb::Callback<QZPfBulletBase*> OnDestroyed;

  float AttackForce() const { return _attackForce; }
  const tb::Vec3& ShootingDirection() const { return _shootingDirection; }
  bool IsShooting() const { return _flagStarted; }
  float MovedDistance() const { return _movedDistance; }

  // Local scale = the rest scale x multiplier.
  void SetScaleMultiplier(float multiplier);
  float GetScaleMultiplier() const { return _scaleMultiplier; }
  // Turns the bullet to look along the direction (a zero one keeps its
  // rotation) and starts the flight.
  void BeginShooting(const tb::Vec3& shootingDirection, float bulletSpeed, float maxDistance);
  // Ends the flight: OnDestroyed, then back to the pool (destroyed without
  // one). Nothing unless in flight, so a bullet is ended once.
  void DestroyBullet();
  void Cleanup();

  void ObjectPopuped() override {}
  void ObjectReturned() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfBulletBase>& f) { f.Add("_attackForce", &QZPfBulletBase::_attackForce); }

 private:
  void _UpdateForMove(float deltaTime);

  float _attackForce = 1.0f;
  tb::Vec3 _originalLocalScale{1.0f};
  tb::Vec3 _shootingDirection{0.0f, 0.0f, 1.0f};
  float _speed = 1.0f;
  float _maxDistance = 10.0f;
  bool _flagStarted = false;
  float _movedDistance = 0.0f;
  float _scaleMultiplier = 1.0f;
};
