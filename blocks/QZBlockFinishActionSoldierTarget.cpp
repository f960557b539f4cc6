/*
 * Counts bullet contacts and knocks the pole down when the count reaches the goal, then stands it
 * up again after a delay. Trigger and collision contacts share one path, which ends the bullet and
 * then calls Hit. The count stays at the goal until the pole is upright, and that is what blocks
 * further hits; Update only times the lying phase.
 */
#include "blocks/QZBlockFinishActionSoldierTarget.h"

#include "blocks/BlockHub.h"
#include "blocks/BlockTiming.h"
#include "blocks/QZPfBulletBase.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "managers/AudioManager.h"

REGISTER_COMPONENT(QZBlockFinishActionSoldierTarget);

void QZBlockFinishActionSoldierTarget::Awake() {
  if (!_pivotPole || !_pivotTarget) return;
  _poleBeginAngle = _pivotPole->localEulerAngles();
  // Both end angles are fixed here, so repeated falls do not drift. A starting x angle of 90 gives
  // a fallen angle of 10.
  _poleEndAngle = _poleBeginAngle - tb::Vec3(80.0f, 0.0f, 0.0f);
  _originalLocalPositionTarget = _pivotTarget->localPosition();
}

void QZBlockFinishActionSoldierTarget::Update() { _UpateForPoleErect(tb::Time::deltaTime()); }

void QZBlockFinishActionSoldierTarget::OnDestroy() { tb::Kill(_pivotTarget.Get()); }

void QZBlockFinishActionSoldierTarget::OnCollisionEnter(const tb::Collision& collision) {
  _OnCollisionEnter(collision.collider);
}

void QZBlockFinishActionSoldierTarget::_OnCollisionEnter(const tb::Collider* other) {
  QZPfBulletBase* bullet = QZPfBulletBase::FromContact(other);
  if (!bullet) return;
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBulletHit();
  bullet->DestroyBullet();
  Hit();
}

void QZBlockFinishActionSoldierTarget::Hit() {
  // With a goal of 3, hits one and two only shake the board, and the third also fells the pole. A
  // goal of 0 or less makes the target ignore every hit.
  if (_currentHitCount >= _hitGoal) return;
  ++_currentHitCount;
  _ShowTargetHitEffect();
  if (_currentHitCount < _hitGoal) return;
  tb::DOLocalRotate(_pivotPole.Get(), _poleEndAngle, kDurationPoleFall);
  // The lying time runs from the start of the fall, so its 2.0 s include the 0.2 s of falling.
  // Hits count again about 2.2 s after the third one.
  _elapsed = 0.0f;
  _flagErect = true;
}

void QZBlockFinishActionSoldierTarget::_ShowTargetHitEffect() {
  tb::Transform* board = _pivotTarget.Get();
  if (!board) return;
  tb::Kill(board);
  // A shake cut short leaves the board off its place; without this reset the next shake would
  // start from there and the offsets would add up.
  board->set_localPosition(_originalLocalPositionTarget);
  tb::DOShakePosition(board, 0.35f, 0.3f, 10, 90, false, true).OnComplete(this, [this] {
    if (tb::Transform* b = _pivotTarget.Get()) b->set_localPosition(_originalLocalPositionTarget);
  });
}

void QZBlockFinishActionSoldierTarget::_UpateForPoleErect(float deltaTime) {
  if (!_flagErect) return;
  _elapsed += deltaTime;
  if (!BlockTiming::Reached(_elapsed, kDurationLying)) return;
  // From here IsLyingDown is false, although hits are still ignored until the rise completes and
  // clears the count.
  _flagErect = false;
  tb::Tween rise = tb::DOLocalRotate(_pivotPole.Get(), _poleBeginAngle, kDurationPoleFall).SetEase(tb::Ease::OutBack);
  // Without a pole there is nothing to wait for.
  if (!_pivotPole)
    _currentHitCount = 0;
  else
    rise.OnComplete(this, [this] { _currentHitCount = 0; });
}
