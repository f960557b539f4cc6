// The gun figure's firing scene, a post event of one of its build steps: it
// turns the whole figure to face its dummy and shrinks it a little; from
// then on every load event of the gun's animation slides a cartridge into
// the chamber, flashes the muzzle, fires a pooled bullet at the aim point
// and throws out a pooled shell that goes back to its pool 3 s later. The
// builder drives it; bullets and shells come back when the figure is
// cleaned up or destroyed.
#pragma once

#include <vector>

#include "blocks/QZBlockPartPrePostEnemy.h"
#include "blocks/QZBlockPartPrePostEventBase.h"
#include "blocks/QZPfBulletBase.h"
#include "blocks/QZPfBulletShell.h"
#include "engine/core/Transform.h"

class QZBlockPartPrePostEventShootBullet : public QZBlockPartPrePostEventBase {
 public:
  static constexpr float kDurationTurn = 1.5f;
  static constexpr float kDurationLoad = 0.1f;
  static constexpr float kShellLifetime = 3.0f;
  static constexpr float kShellForceMin = 150.0f;
  static constexpr float kShellForceMax = 200.0f;

  // Set-up, stopping unless the two load points, the shell point, the
  // muzzle, the aim point and the cartridge are all set: the cartridge is
  // hidden and the relay (when set) bound to the load handler.
  void _MyAwake() override;
  void _MyOnDestroy() override;
  // Each run turns the figure again: to (0, 270, 0), or (0, -90, 0) from
  // below 90, and from scale factor 1 to 0.75, over 1.5 s.
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;
  // Bullets and shells back to their pools; the dummy's flown-off pieces hidden.
  void Cleaup() override;
  void SetAnimationSpeed(float speed) override { _animationSpeed = speed; }
  void NotifyBlockPartShowingSilhouette(bool isSilhouette) override;

  bool IsStarted() const { return _flagStarted; }
  int BulletsInFlight() const { return static_cast<int>(_bullets.size()); }
  int ShellsOut() const { return static_cast<int>(_bulletShells.size()); }
  QZBlockPartPrePostEnemy* Enemy() const { return _enemy.Get(); }
  void _OnFireAnimationBulletLoad();
  // A timed firing step at the period, scaled by the figure's speed; the
  // load animation's events drive the gun instead.
  void _UpdateForShootBullet(float deltaTime);

  static void Describe(tb::Fields<QZBlockPartPrePostEventShootBullet>& f) {
    using S = QZBlockPartPrePostEventShootBullet;
    f.Inherit<QZBlockPartPrePostEventBase>()
        .Add("_bulletLoadBeginPosition", &S::_bulletLoadBeginPosition)
        .Add("_bulletLoadEndPosition", &S::_bulletLoadEndPosition)
        .Add("_bulletShellDirection", &S::_bulletShellDirection)
        .Add("_bulletSpawnPosition", &S::_bulletSpawnPosition)
        .Add("_bulletShootDirection", &S::_bulletShootDirection)
        .Add("_bulletMaxDistance", &S::_bulletMaxDistance)
        .Add("_bulletSpeed", &S::_bulletSpeed)
        .Add("_animEventReceiverBulletLoad", &S::_animEventReceiverBulletLoad)
        .Add("_bulletObject", &S::_bulletObject)
        .Add("_enemy", &S::_enemy)
        .Add("_shootingPeriod", &S::_shootingPeriod);
  }

 private:
  tb::Routine _ExectuePostEvent(tb::Handle<QZPfBlockBuilderBase> blockBuilder);
  tb::Routine _CoroutineLoadBullet();
  void _FireBullet(const tb::Vec3& bulletShootDirection);
  void _OnBulletDestroyed(QZPfBulletBase* bullet);
  void _OnBulletShellDestroying(QZPfBulletShell* bulletShell);
  void _ReturnAll();

  tb::Handle<tb::Transform> _bulletLoadBeginPosition;
  tb::Handle<tb::Transform> _bulletLoadEndPosition;
  tb::Handle<tb::Transform> _bulletShellDirection;
  tb::Handle<tb::Transform> _bulletSpawnPosition;
  tb::Handle<tb::Transform> _bulletShootDirection;
  float _bulletMaxDistance = 10.0f;
  float _bulletSpeed = 5.0f;
  tb::Handle<tb::Transform> _animEventReceiverBulletLoad;  // the object of the load event's relay
  tb::Handle<tb::Transform> _bulletObject;
  tb::Handle<QZBlockPartPrePostEnemy> _enemy;
  std::vector<tb::Handle<QZPfBulletBase>> _bullets;
  std::vector<tb::Handle<QZPfBulletShell>> _bulletShells;
  float _shootingPeriod = 1.0f;
  float _elapsedForBulletShoot = 0.0f;
  bool _flagStarted = false;
  float _animationSpeed = 1.0f;
};
