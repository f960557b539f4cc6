// The dummy the gun post event shoots at: it stands behind a shield, and
// each bullet that reaches it costs it health, shakes it and blasts a share
// of the shield away; when its health is gone its body is knocked off, and
// 5 s later dummy and shield are whole again. Bullets pass a dead dummy.
#pragma once

#include "blocks/QZBlockPartPrePostRigidExplosion.h"
#include "blocks/QZBlockPartPrePostRigidExplosionDebris.h"
#include "foundation/GameComponentBase.h"
#include "foundation/QZTransformValue.h"

class QZBlockPartPrePostEnemy : public GameComponentBase {
 public:
  static constexpr float kEnemyRestroyPeriod = 5.0f;
  static constexpr float kKnockForce = 200.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(tb::Collider& other) override { _OnCollisionEnter(&other); }
  void OnCollisionEnter(const tb::Collision& collision) override;

  // A hit of `attackForce` at `hitPosition`; nothing for a force of 0 or less
  // or a dead dummy.
  void ForceAttack(float attackForce, const tb::Vec3& hitPosition, const tb::Vec3& forceDirection);
  void ResetEnemy();
  bool IsDead() const { return _healthCurrent <= 0.0f; }
  float Health() const { return _healthCurrent; }
  // Hides the shield's released pieces.
  void Cleanup();
  void ShowMaterialBlack();
  void ShowMaterialOriginal();
  QZBlockPartPrePostRigidExplosion* Shield() const { return _shield.Get(); }
  QZBlockPartPrePostRigidExplosionDebris* Body() const { return _characterEnemy.Get(); }

  static void Describe(tb::Fields<QZBlockPartPrePostEnemy>& f) {
    f.Add("_shield", &QZBlockPartPrePostEnemy::_shield)
        .Required()
        .Add("_characterEnemy", &QZBlockPartPrePostEnemy::_characterEnemy)
        .Required()
        .Add("_healthOriginal", &QZBlockPartPrePostEnemy::_healthOriginal);
  }

 private:
  void _UpdateForRestore(float deltaTime);
  void _OnCollisionEnter(const tb::Collider* other);
  void _ShowAttackEffect();
  // Full health; a template value of 0 or less counts as 1.
  float _FullHealth() const { return _healthOriginal > 0.0f ? _healthOriginal : 1.0f; }

  tb::Handle<QZBlockPartPrePostRigidExplosion> _shield;
  tb::Handle<QZBlockPartPrePostRigidExplosionDebris> _characterEnemy;
  float _healthOriginal = 10.0f;
  float _healthCurrent = 10.0f;
  QZTransformValue _originalTransformEnemyCharacter;
  bool _flagRestore = false;
  float _remainedTimeForRestore = 0.0f;
  QZTransformValue _originalTransformEnemy;
};
