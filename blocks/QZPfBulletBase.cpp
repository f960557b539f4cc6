/*
 * Flies a bullet in a straight line and ends it once, with _flagStarted as the single guard.
 * BeginShooting sets the flag, Update moves the bullet while it is set, and DestroyBullet clears
 * it, whether the flight length or an outside caller ends the flight. Going back to the pool runs
 * Cleanup, which readies the bullet for its next use.
 */
#include "blocks/QZPfBulletBase.h"

#include "blocks/BlockHub.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfBulletBase);

QZPfBulletBase* QZPfBulletBase::FromContact(const tb::Collider* other) {
  if (!other || !other->CompareTag(TagName::TagBullet)) return nullptr;
  QZPfBulletBase* bullet = UtilCollisionDelegator::FindComponent<QZPfBulletBase>(other->object());
  return bullet && bullet->IsShooting() ? bullet : nullptr;
}

void QZPfBulletBase::Awake() { _originalLocalScale = transform()->localScale(); }

void QZPfBulletBase::SetScaleMultiplier(float multiplier) {
  _scaleMultiplier = multiplier;
  transform()->set_localScale(_originalLocalScale * multiplier);
}

void QZPfBulletBase::BeginShooting(const tb::Vec3& shootingDirection, float bulletSpeed, float maxDistance) {
  _shootingDirection = shootingDirection;
  _speed = bulletSpeed;
  _maxDistance = maxDistance;
  transform()->LookAt(transform()->position() + shootingDirection);
  _movedDistance = 0.0f;
  _flagStarted = true;
}

void QZPfBulletBase::DestroyBullet() {
  if (!_flagStarted) return;
  // Cleared before the callback, so a handler that calls DestroyBullet again returns at the guard
  // and the bullet isn't returned twice.
  _flagStarted = false;
  if (OnDestroyed) OnDestroyed(this);
  if (ObjectPoolManager* pool = BlockHub::Pool())
    pool->ReturnBullet(this);
  else
    tb::Destroy(object());
}

void QZPfBulletBase::Cleanup() {
  // Dropped so that a reused bullet doesn't report to the listener of its previous flight.
  OnDestroyed = {};
  _flagStarted = false;
  _movedDistance = 0.0f;
  _scaleMultiplier = 1.0f;
  transform()->set_localScale(_originalLocalScale);
}

void QZPfBulletBase::Update() { _UpdateForMove(tb::Time::deltaTime()); }

void QZPfBulletBase::_UpdateForMove(float deltaTime) {
  if (!_flagStarted) return;
  const float step = _speed * deltaTime;
  SetPosition(Position() + step * _shootingDirection);
  _movedDistance += step;
  // Checked after the move, so the flight can overshoot by part of a step: with steps of 1 and a
  // limit of 2.5 it ends at 3.
  if (_movedDistance >= _maxDistance) DestroyBullet();
}
