/*
 * Moves the runner from its own Update, with no input per frame, for as long as it is enabled and
 * not paused. The body is reached through _Driver on each use, so the runner copes with having
 * none after Cleanup.
 */
#include "level/QZPfRunnerByHoldBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/LevelHub.h"
#include "level/QZTaskBase.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfRunnerByHoldBase);

tb::Vec3 QZPfRunnerByHoldBase::EffectPosition() const {
  const tb::Transform* t = _effectPosition.Get();
  return t ? t->position() : tb::Vec3(0.0f);
}

tb::Vec3 QZPfRunnerByHoldBase::Position() const { return transform()->position(); }

void QZPfRunnerByHoldBase::set_Position(const tb::Vec3& value) { transform()->set_position(value); }

void QZPfRunnerByHoldBase::Awake() {
  // Recorded only when the camera object, effect point and body are all set; otherwise it stays
  // zero.
  if (_cameraFollowing && _effectPosition && _avata) _initialPosition = Position();
}

IAnimationAvata* QZPfRunnerByHoldBase::_Driver() const {
  QZPfAvataBase* body = _avata.Get();
  return body ? body->AnimationAvata() : nullptr;
}

void QZPfRunnerByHoldBase::Update() {
  if (!_runnerEnabled) return;
  if (_isRunnerPaused) {
    if (IAnimationAvata* driver = _Driver()) driver->AnimIdle();
    return;
  }
  // The direction is not normalised, so its length scales the speed.
  set_Position(Position() + _movingDirection * _speed * tb::Time::deltaTime());
}

void QZPfRunnerByHoldBase::LookAt(const tb::Vec3& pos) { transform()->LookAt(pos); }

void QZPfRunnerByHoldBase::Cleanup() {
  if (QZPfAvataBase* body = _avata.Get())
    if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnAvata(body);
  _avata = nullptr;
}

tb::Routine QZPfRunnerByHoldBase::_CoroutineDelayComplete(float delay, bool bSuccess, bool bFinish) {
  // The body may be gone after a clean-up.
  if (IAnimationAvata* driver = _Driver()) driver->AnimDying();
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  // The task is looked up after the wait, as it may have gone meanwhile. The delay has been spent
  // here, so the task is given 0.
  if (QZTaskBase* task = ParentTask.Get()) task->InvokeTaskComplete(0.0f, bSuccess, bFinish);
}
