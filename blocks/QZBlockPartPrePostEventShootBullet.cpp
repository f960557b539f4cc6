/*
 * Turns the figure towards its target, then runs one shot for each load event. ExecutePostEvent
 * starts the turn routine, which sets _flagStarted at its end; until then load events do nothing.
 * Each accepted event starts a routine that slides the cartridge, then fires a bullet and throws
 * out a shell, both taken from the pool. Two lists hold handles to what is out: the callbacks take
 * single entries off, and _ReturnAll hands back the rest.
 */
#include "blocks/QZBlockPartPrePostEventShootBullet.h"

#include <cmath>

#include "blocks/BlockHub.h"
#include "blocks/BlockTiming.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"
#include "managers/AudioManager.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventShootBullet);

void QZBlockPartPrePostEventShootBullet::_MyAwake() {
  // With one of these six unset the relay stays unbound, so no animation event can start a shot.
  if (!_bulletLoadBeginPosition || !_bulletLoadEndPosition || !_bulletShellDirection || !_bulletSpawnPosition ||
      !_bulletShootDirection || !_bulletObject)
    return;
  _bulletObject->object()->SetActive(false);
  BlockHub::BindAnimationEvent(_animEventReceiverBulletLoad.Get(),
                               tb::Callback<>(this, [this] { _OnFireAnimationBulletLoad(); }));
}

void QZBlockPartPrePostEventShootBullet::_MyOnDestroy() {
  tb::Kill(_bulletObject.Get());
  _ReturnAll();
}

void QZBlockPartPrePostEventShootBullet::ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder,
                                                          bool /*executeInstantly*/) {
  StartRoutine(_ExectuePostEvent(blockBuilder));
}

// The builder is held by handle because it may be destroyed during the turn; it is tested again
// after the wait.
tb::Routine QZBlockPartPrePostEventShootBullet::_ExectuePostEvent(tb::Handle<QZPfBlockBuilderBase> blockBuilder) {
  if (!blockBuilder) co_return;
  tb::Vec3 begin = blockBuilder->GetLocalEulerAngle();
  begin.y = UmbGlobal::NormalizedAngle(begin.y);
  tb::Vec3 end(0.0f, 270.0f, 0.0f);
  // Picks the form of the target angle that gives the shorter turn. With begin.y at 30 the gap to
  // 270 is 240, so the end becomes -90 and the turn is 120 degrees; with begin.y at 100 the gap is
  // 170 and 270 stays.
  if (std::abs(begin.y - end.y) > 180.0f) end.y = -90.0f;
  co_await QZPfBlockBuilderBase::_CoroutineBlendPose(blockBuilder, kDurationTurn, begin, end, 1.0f, 0.75f);
  if (blockBuilder) _flagStarted = true;
}

void QZBlockPartPrePostEventShootBullet::_OnFireAnimationBulletLoad() {
  if (_flagStarted) StartRoutine(_CoroutineLoadBullet());
}

void QZBlockPartPrePostEventShootBullet::_UpdateForShootBullet(float deltaTime) {
  if (!_flagStarted) return;
  _elapsedForBulletShoot += _animationSpeed * deltaTime;
  if (!BlockTiming::Reached(_elapsedForBulletShoot, _shootingPeriod)) return;
  _OnFireAnimationBulletLoad();
  // Taking off the period instead of zeroing keeps the overshoot: with a period of 1, a sum of
  // 1.03 leaves 0.03 towards the next shot. One call starts at most one shot, so a longer backlog
  // is worked off over later calls.
  _elapsedForBulletShoot -= _shootingPeriod;
}

tb::Routine QZBlockPartPrePostEventShootBullet::_CoroutineLoadBullet() {
  tb::Transform* cartridge = _bulletObject.Get();
  const tb::Transform* begin = _bulletLoadBeginPosition.Get();
  const tb::Transform* chamber = _bulletLoadEndPosition.Get();
  if (cartridge && begin && chamber) {
    // Each load begins at the start point again, wherever the last slide left the cartridge.
    cartridge->set_position(begin->position());
    cartridge->object()->SetActive(true);
    tb::DOMove(cartridge, chamber->position(), kDurationLoad);
  }
  // The wait is shorter than the slide by the tolerance, so the tween may still be running; the
  // Kill below ends it before the cartridge is hidden.
  co_await tb::WaitSeconds(kDurationLoad - BlockTiming::kTolerance);
  if (tb::Transform* c = _bulletObject.Get()) {
    tb::Kill(c);
    c->object()->SetActive(false);
  }
  // Objects can go away during the wait, so the handles are read again and the pointers from
  // before it are not reused.
  chamber = _bulletLoadEndPosition.Get();
  const tb::Transform* muzzle = _bulletSpawnPosition.Get();
  const tb::Transform* aim = _bulletShootDirection.Get();
  const tb::Transform* shellPoint = _bulletShellDirection.Get();
  // Both directions need two live points; if one is gone the shot ends before flash, sound or
  // bullet.
  if (!chamber || !muzzle || !aim || !shellPoint) co_return;
  const tb::Vec3 shotDirection = tb::Normalized(aim->position() - muzzle->position());
  const tb::Vec3 shellDirection = tb::Normalized(shellPoint->position() - chamber->position());
  BlockHub::ShowEffectBulletFired(transform(), chamber->position());
  _FireBullet(shotDirection);
  ObjectPoolManager* pool = BlockHub::Pool();
  QZPfBulletShell* shell = pool ? pool->PopupBulletShell(transform()) : nullptr;
  // The bullet is already away here, so an empty pool costs this shot only its shell.
  if (!shell) co_return;
  shell->SetPosition(chamber->position());
  shell->transform()->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  shell->transform()->set_localScale(tb::Vec3(1.0f));
  // Rotation and scale are set as local values first; this then moves the shell to the scene root
  // with its world pose kept, so it no longer follows the figure.
  shell->transform()->SetParent(nullptr, true);
  shell->SetAutoDestroy(kShellLifetime);
  shell->OnDestroying =
      tb::Callback<QZPfBulletShell*>(this, [this](QZPfBulletShell* s) { _OnBulletShellDestroying(s); });
  _bulletShells.emplace_back(shell);
  shell->AddForce(shellDirection * RandomGenerator::Instance().GetRange(kShellForceMin, kShellForceMax));
}

void QZBlockPartPrePostEventShootBullet::_FireBullet(const tb::Vec3& bulletShootDirection) {
  // The sound comes first and does not depend on a bullet being available.
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxBulletShoot();
  const tb::Transform* muzzle = _bulletSpawnPosition.Get();
  ObjectPoolManager* pool = BlockHub::Pool();
  QZPfBulletBase* bullet = muzzle && pool ? pool->PopupBullet(transform()) : nullptr;
  if (!bullet) return;
  bullet->SetScaleMultiplier(1.0f);
  bullet->OnDestroyed = tb::Callback<QZPfBulletBase*>(this, [this](QZPfBulletBase* b) { _OnBulletDestroyed(b); });
  bullet->SetPosition(muzzle->position());
  bullet->transform()->SetParent(nullptr, true);
  bullet->BeginShooting(bulletShootDirection, _bulletSpeed, _bulletMaxDistance);
  _bullets.emplace_back(bullet);
}

void QZBlockPartPrePostEventShootBullet::_OnBulletDestroyed(QZPfBulletBase* bullet) {
  // Handles whose bullet no longer exists go too, so BulletsInFlight does not go on counting them.
  std::erase_if(_bullets, [bullet](const tb::Handle<QZPfBulletBase>& b) { return !b || b.Get() == bullet; });
}

void QZBlockPartPrePostEventShootBullet::_OnBulletShellDestroying(QZPfBulletShell* bulletShell) {
  if (!bulletShell) return;
  // The shell leaves the list before it goes to the pool, so _ReturnAll cannot return it a second
  // time.
  std::erase_if(_bulletShells,
                [bulletShell](const tb::Handle<QZPfBulletShell>& s) { return !s || s.Get() == bulletShell; });
  if (ObjectPoolManager* pool = BlockHub::Pool()) pool->ReturnBlockBulletShell(bulletShell);
}

void QZBlockPartPrePostEventShootBullet::_ReturnAll() {
  std::vector<tb::Handle<QZPfBulletBase>> bullets;
  // Both lists are emptied by swap before anything is returned, so a callback that erases from
  // them meanwhile cannot upset the loops below. Without a pool the handles are simply dropped.
  bullets.swap(_bullets);
  std::vector<tb::Handle<QZPfBulletShell>> shells;
  shells.swap(_bulletShells);
  ObjectPoolManager* pool = BlockHub::Pool();
  if (!pool) return;
  for (const auto& b : bullets)
    if (QZPfBulletBase* bullet = b.Get()) pool->ReturnBullet(bullet);
  for (const auto& s : shells)
    if (QZPfBulletShell* shell = s.Get()) pool->ReturnBlockBulletShell(shell);
}

void QZBlockPartPrePostEventShootBullet::Cleaup() {
  _ReturnAll();
  if (QZBlockPartPrePostEnemy* enemy = _enemy.Get()) enemy->Cleanup();
}

void QZBlockPartPrePostEventShootBullet::NotifyBlockPartShowingSilhouette(bool isSilhouette) {
  QZBlockPartPrePostEnemy* enemy = _enemy.Get();
  if (!enemy) return;
  if (isSilhouette)
    enemy->ShowMaterialBlack();
  else
    enemy->ShowMaterialOriginal();
}
