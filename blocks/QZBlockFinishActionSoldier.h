// The soldier's finish scene: its targets appear, the figure turns to face
// them, and from then on every firing event of its animation fires a burst
// of three pooled bullets, 0.1 s apart, from the muzzle toward the aim
// point. The builder drives it; the bullets stay children of this object
// and come back to their pool when the figure is cleaned up or destroyed.
#pragma once

#include <vector>

#include "blocks/QZBlockFinishActionBase.h"
#include "blocks/QZBlockFinishActionSoldierTarget.h"
#include "blocks/QZPfBulletBase.h"

class QZBlockFinishActionSoldier : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationTurn = 1.5f;
  static constexpr float kDurationFirePeriod = 0.1f;
  static constexpr int kBulletPerShoot = 3;
  static constexpr float kBulletSpeed = 30.0f;
  static constexpr float kBulletMaxDistance = 20.0f;
  static constexpr float kBulletScale = 0.3f;

  // Set-up, stopping at the first missing reference: the scene root and the
  // relay (bound to the firing handler), the targets, then (with muzzle and
  // aim point) the scene is hidden.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Once: shows the scene, turns the figure to (0, 110, 0) at scale factor
  // 0.9 over 1.5 s and calls back; firing starts then. A later request calls
  // back at once.
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  // Every bullet in flight goes back to its pool, without its callback.
  void Cleaup() override;

  bool IsStarted() const { return _flagStarted; }
  int BulletsInFlight() const { return static_cast<int>(_bullets.size()); }
  void _OnFireAnimationEvent();

  static void Describe(tb::Fields<QZBlockFinishActionSoldier>& f) {
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_rootForAll", &QZBlockFinishActionSoldier::_rootForAll)
        .Required()
        .Add("_animEventReceiver", &QZBlockFinishActionSoldier::_animEventReceiver)
        .Add("_targets", &QZBlockFinishActionSoldier::_targets)
        .Required()
        .Add("_bulletSpawnPosition", &QZBlockFinishActionSoldier::_bulletSpawnPosition)
        .Add("_bulletShootDirection", &QZBlockFinishActionSoldier::_bulletShootDirection);
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, OnComplete onComplete);
  void _UpateForShoot(float deltaTime);
  void _FireBullet();
  void _OnBulletDestroyed(QZPfBulletBase* bullet);
  void _ReturnBullets(bool dying);

  tb::Handle<tb::Transform> _rootForAll;
  tb::Handle<tb::Transform> _animEventReceiver;  // the object of the firing event's relay
  std::vector<tb::Handle<QZBlockFinishActionSoldierTarget>> _targets;
  tb::Handle<tb::Transform> _bulletSpawnPosition;
  tb::Handle<tb::Transform> _bulletShootDirection;
  bool _flagRequested = false;  // a run began: later requests only call back
  bool _flagStarted = false;
  bool _flagFire = false;
  float _elapsed = 0.0f;
  int _bulletFired = 0;
  std::vector<tb::Handle<QZPfBulletBase>> _bullets;
};
