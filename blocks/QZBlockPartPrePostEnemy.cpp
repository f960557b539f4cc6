/*
 * Runs a dummy through hit, death and revival. Contacts of either kind, trigger or collision, end
 * in one handler that takes the bullet's data and passes it to ForceAttack, which lowers the
 * health, blasts the shield and, on the killing hit, knocks the body off and starts a countdown.
 * Update runs that countdown down and ResetEnemy puts everything back, using the poses Awake
 * recorded, so Awake has to run before the first hit.
 */
#include "blocks/QZBlockPartPrePostEnemy.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "blocks/QZPfBulletBase.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "managers/AudioManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostEnemy);

void QZBlockPartPrePostEnemy::Awake() {
  if (!_shield || !_characterEnemy) return;
  _healthCurrent = _FullHealth();
  _originalTransformEnemyCharacter.GetValueFrom(_characterEnemy->transform(), false);
  _originalTransformEnemy.GetValueFrom(transform(), false);
}

void QZBlockPartPrePostEnemy::Update() { _UpdateForRestore(tb::Time::deltaTime()); }

void QZBlockPartPrePostEnemy::OnDestroy() { tb::Kill(transform()); }

void QZBlockPartPrePostEnemy::_UpdateForRestore(float deltaTime) {
  if (!_flagRestore) return;
  _remainedTimeForRestore -= deltaTime;
  // ResetEnemy also clears the flag, so one death leads to one reset.
  if (_remainedTimeForRestore <= 0.0f) ResetEnemy();
}

void QZBlockPartPrePostEnemy::OnCollisionEnter(const tb::Collision& collision) {
  _OnCollisionEnter(collision.collider);
}

void QZBlockPartPrePostEnemy::_OnCollisionEnter(const tb::Collider* other) {
  QZPfBulletBase* bullet = QZPfBulletBase::FromContact(other);
  if (!bullet || IsDead()) return;
  // Read before the bullet goes back to its pool.
  const float force = bullet->AttackForce();
  const tb::Vec3 position = bullet->Position();
  const tb::Vec3 direction = bullet->ShootingDirection();
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBulletHit();
  bullet->DestroyBullet();
  ForceAttack(force, position, direction);
}

void QZBlockPartPrePostEnemy::ForceAttack(float attackForce, const tb::Vec3& hitPosition,
                                          const tb::Vec3& forceDirection) {
  if (attackForce <= 0.0f || IsDead()) return;
  _ShowAttackEffect();
  _healthCurrent -= attackForce;
  if (QZBlockPartPrePostRigidExplosion* shield = _shield.Get()) {
    const float h = _healthCurrent / _FullHealth();
    // The share grows with the total damage, not with this hit: at full health 10, a hit of 4
    // leaves 6 and gives 0.4, a further hit of 3 gives 0.7. A killing hit that takes health below
    // zero gives exactly 1.
    shield->Explode(h < 0.0f ? 1.0f : 1.0f - std::min(h, 1.0f), hitPosition);
  }
  if (!IsDead()) return;
  if (QZBlockPartPrePostRigidExplosionDebris* body = _characterEnemy.Get()) {
    body->EnableRigid(true);
    body->AddForce(forceDirection * kKnockForce);
  }
  // Reached once per death, since the check at the top turns away hits on a dead dummy; later hits
  // therefore can't restart the countdown.
  _flagRestore = true;
  _remainedTimeForRestore = kEnemyRestroyPeriod;
}

void QZBlockPartPrePostEnemy::ResetEnemy() {
  _healthCurrent = _FullHealth();
  if (QZBlockPartPrePostRigidExplosion* shield = _shield.Get()) shield->Reset();
  if (QZBlockPartPrePostRigidExplosionDebris* body = _characterEnemy.Get()) {
    body->StopRigid();
    body->EnableRigid(false);
    // The pose goes back last, after the body was stopped and its rigid switched off, so the knock
    // doesn't carry it away again.
    _originalTransformEnemyCharacter.SetValueTo(body->transform(), false);
  }
  _flagRestore = false;
}

void QZBlockPartPrePostEnemy::_ShowAttackEffect() {
  // A hit during a shake replaces that shake, which may leave the dummy off its place. The
  // completion therefore restores the pose recorded in Awake, so quick hits can't add up to a
  // lasting drift.
  tb::Kill(transform());
  tb::DOShakePosition(transform(), 0.2f, 0.2f, 10, 90, false, true).OnComplete(this, [this] {
    _originalTransformEnemy.SetValueTo(transform(), false);
  });
}

void QZBlockPartPrePostEnemy::Cleanup() {
  if (QZBlockPartPrePostRigidExplosion* shield = _shield.Get()) shield->CleanupExplodedDebris();
}

void QZBlockPartPrePostEnemy::ShowMaterialBlack() {
  if (QZBlockPartPrePostRigidExplosionDebris* body = _characterEnemy.Get()) body->ShowMaterialBlack();
  if (QZBlockPartPrePostRigidExplosion* shield = _shield.Get()) shield->ShowMaterialBlack();
}

void QZBlockPartPrePostEnemy::ShowMaterialOriginal() {
  if (QZBlockPartPrePostRigidExplosionDebris* body = _characterEnemy.Get()) body->ShowMaterialOriginal();
  if (QZBlockPartPrePostRigidExplosion* shield = _shield.Get()) shield->ShowMaterialOriginal();
}
