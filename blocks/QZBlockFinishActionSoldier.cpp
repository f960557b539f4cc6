/*
 * Turns the figure once, then converts animation events into timed bursts of pooled bullets. Three
 * flags carry the state: _flagRequested from the first request, _flagStarted once the turn is
 * over, and _flagFire while a burst runs. An event only arms the burst; Update counts the time and
 * fires. Bullets in flight are tracked in _bullets, which their own end callback, Cleaup and
 * OnDestroy all empty.
 */
#include "blocks/QZBlockFinishActionSoldier.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "managers/AudioManager.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZBlockFinishActionSoldier);

void QZBlockFinishActionSoldier::Awake() {
  if (!_rootForAll) return;
  // The handler is bound before the targets are checked, so a missing target leaves the scene
  // visible from the start but does not prevent firing. Without a root or a relay there is no
  // binding and so no shooting.
  if (!BlockHub::BindAnimationEvent(_animEventReceiver.Get(),
                                    tb::Callback<>(this, [this] { _OnFireAnimationEvent(); })))
    return;
  if (_targets.empty() || std::any_of(_targets.begin(), _targets.end(), [](const auto& t) { return !t; })) return;
  if (_bulletSpawnPosition && _bulletShootDirection) _rootForAll->object()->SetActive(false);
}

void QZBlockFinishActionSoldier::_ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool /*executeInstantly*/,
                                                      OnComplete onComplete) {
  if (_flagRequested) return _InvokeCompleteEvent(blockBuilder, onComplete);
  _flagRequested = true;
  StartRoutine(_CoroutineExecute(blockBuilder, std::move(onComplete)));
}

tb::Routine QZBlockFinishActionSoldier::_CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder,
                                                          OnComplete onComplete) {
  if (tb::Transform* root = _rootForAll.Get()) root->object()->SetActive(true);
  co_await _CoroutineTransformBlock(blockBuilder, kDurationTurn, tb::Vec3(0.0f, 110.0f, 0.0f), 0.9f);
  // Set before the callback, so a listener that asks IsStarted gets true. Events that arrive
  // during the turn are dropped.
  _flagStarted = true;
  _InvokeCompleteEvent(blockBuilder.Get(), onComplete);
}

void QZBlockFinishActionSoldier::_OnFireAnimationEvent() {
  if (!_flagStarted) return;
  // An event in mid-burst starts the count again: if two bullets are already out, three more
  // follow, five in all.
  _elapsed = 0.0f;
  _bulletFired = 0;
  _flagFire = true;
}

void QZBlockFinishActionSoldier::Update() { _UpateForShoot(tb::Time::deltaTime()); }

void QZBlockFinishActionSoldier::_UpateForShoot(float deltaTime) {
  if (!_flagStarted || !_flagFire) return;
  _elapsed += deltaTime;
  if (!BlockTiming::Reached(_elapsed, kDurationFirePeriod)) return;
  // The first bullet leaves 0.1 s after the event, not with it, and the others at 0.2 and 0.3 s.
  // The remainder is carried over (0.12 leaves 0.02), and a long frame still fires a single
  // bullet.
  _elapsed -= kDurationFirePeriod;
  _FireBullet();
  if (++_bulletFired < kBulletPerShoot) return;
  _flagFire = false;
  _elapsed = 0.0f;
  _bulletFired = 0;
}

void QZBlockFinishActionSoldier::_FireBullet() {
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBulletShoot();
  const tb::Transform* muzzle = _bulletSpawnPosition.Get();
  const tb::Transform* aim = _bulletShootDirection.Get();
  ObjectPoolManager* pool = BlockHub::Pool();
  // The sound has already played, and the caller counts the shot even when no bullet comes out, so
  // a burst still ends after three.
  if (!muzzle || !aim || !pool) return;
  const tb::Vec3 direction = tb::Normalized(aim->position() - muzzle->position());
  QZPfBulletBase* bullet = pool->PopupBullet(transform());
  if (!bullet) return;
  bullet->SetScaleMultiplier(kBulletScale);
  bullet->SetPosition(muzzle->position());
  bullet->OnDestroyed = tb::Callback<QZPfBulletBase*>(this, [this](QZPfBulletBase* b) { _OnBulletDestroyed(b); });
  bullet->BeginShooting(direction, kBulletSpeed, kBulletMaxDistance);
  _bullets.emplace_back(bullet);
}

void QZBlockFinishActionSoldier::_OnBulletDestroyed(QZPfBulletBase* bullet) {
  // Handles whose bullet no longer exists are swept out in the same pass.
  std::erase_if(_bullets, [bullet](const tb::Handle<QZPfBulletBase>& b) { return !b || b.Get() == bullet; });
}

void QZBlockFinishActionSoldier::Cleaup() { _ReturnBullets(false); }

// The bullets fly as children of this object: when it is destroyed they go
// with it (a dying tree lets nothing out), and only those moved elsewhere
// go back to the pool.
void QZBlockFinishActionSoldier::OnDestroy() { _ReturnBullets(true); }

void QZBlockFinishActionSoldier::_ReturnBullets(bool dying) {
  std::vector<tb::Handle<QZPfBulletBase>> bullets;
  // Emptying _bullets first means that a call into _OnBulletDestroyed during the loop cannot alter
  // the list being walked.
  bullets.swap(_bullets);
  ObjectPoolManager* pool = BlockHub::Pool();
  for (const auto& b : bullets) {
    QZPfBulletBase* bullet = b.Get();
    if (!bullet || !pool) continue;
    // A bullet that dies with this object's tree loses its callback, so it cannot call into a
    // component that is itself being destroyed.
    if (dying && bullet->transform()->IsChildOf(*transform()))
      bullet->OnDestroyed = {};
    else
      pool->ReturnBullet(bullet);
  }
}
