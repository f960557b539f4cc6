/*
 * Moves the runner when SetInput is called, while Update only counts down a slow spell. Both write
 * the one current speed: a run back sets it on each input, and the end of a slow spell resets it
 * to normal. Bodies are parented to the runner, so they travel with it, and the animation calls go
 * out to each of them.
 */
#include "level/QZPfRunnerBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/LevelHub.h"
#include "level/QZTaskBase.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfRunnerBase);

void QZPfRunnerBase::set_RunnerLife(float value) {
  _runnerLife = value;
  if (value <= 0.0f) _ProcessDead();
}

void QZPfRunnerBase::_ProcessDead() {
  AnimDying();
  // A runner placed without a task just dies.
  if (QZTaskBase* task = ParentTask.Get()) task->InvokeTaskComplete(0.5f, false, false);
}

tb::Vec3 QZPfRunnerBase::Position() const { return transform()->position(); }

void QZPfRunnerBase::set_Position(const tb::Vec3& value) { transform()->set_position(value); }

void QZPfRunnerBase::Update() {
  if (_remainedTimeForSpeed <= 0.0f) return;
  _remainedTimeForSpeed -= tb::Time::deltaTime();
  // Checked again after the subtraction, so normal speed returns in the very frame the time runs
  // out.
  if (_remainedTimeForSpeed <= 0.0f) {
    _remainedTimeForSpeed = 0.0f;
    _speed = Define::RunnerSpeedNormal;
  }
}

void QZPfRunnerBase::_SetSpeedSlow() {
  _speed = Define::RunnerSpeedSlow;
  // A call during a slow spell restarts the full time and does not add to it.
  _remainedTimeForSpeed = Define::TimeDurationSpeedSlow;
}

void QZPfRunnerBase::SetInput(float swipeValue, float deltaTime) {
  if (_isRunnerPaused) return;
  if (_runningMode == QZRunningMode::GoBackFor) {
    _elapsedForGoingBack += deltaTime;
    // A run back of no length is over at once.
    const float share = _goingBackDuration > 0.0f ? _elapsedForGoingBack / _goingBackDuration : 1.0f;
    // t runs from 0 to 2 over the run back. The speed falls from 0 to minus half of normal by t =
    // 1, then climbs to normal at t = 2. With a duration of 1 s, 0.25 s gives t = 0.5 and a
    // quarter of normal speed backwards; 0.75 s gives t = 1.5 and a quarter forwards.
    const float t = 2.0f * std::clamp(share, 0.0f, 1.0f);
    const float n = Define::RunnerSpeedNormal;
    const float b = -0.5f * n;
    if (t >= 2.0f) {
      _runningMode = QZRunningMode::Normal;
      _speed = n;
    } else if (t < 1.0f) {
      _speed = b * t;
    } else {
      _speed = b + (t - 1.0f) * (n - b);
    }
  }
  tb::Vec3 p = Position();
  // A swipe of 0.5 gives a share of 0.75, which is x = 2 on the range -4 to 4. Swipes beyond -1 or
  // 1 stop at the road's edges.
  const float share = std::clamp((swipeValue + 1.0f) / 2.0f, 0.0f, 1.0f);
  p.x = _horizontalRange.x + share * (_horizontalRange.y - _horizontalRange.x);
  p.z += _speed * deltaTime;
  set_Position(p);
}

void QZPfRunnerBase::LookAt(const tb::Vec3& pos) { transform()->LookAt(pos); }

void QZPfRunnerBase::AddAvata(DescriptorElement::QZAvataType type) {
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  QZPfAvataBase* body = pool ? pool->PopupAvata(type, transform()) : nullptr;
  if (!body) return;
  // Placed before it is added, because the overload below keeps the world pose it finds.
  body->transform()->set_position(Position());
  AddAvata(body);
}

void QZPfRunnerBase::AddAvata(QZPfAvataBase* avata) {
  if (!avata || std::find(_avatas.begin(), _avatas.end(), tb::Handle<QZPfAvataBase>(avata)) != _avatas.end()) return;
  avata->transform()->SetParent(transform(), true);
  _avatas.emplace_back(avata);
}

// Bodies that are gone, or that have no animation driver, are passed over.
template <class Fn>
void QZPfRunnerBase::_ForEachDriver(Fn fn) const {
  for (const auto& handle : _avatas)
    if (QZPfAvataBase* body = handle.Get())
      if (IAnimationAvata* driver = body->AnimationAvata()) fn(*driver);
}

void QZPfRunnerBase::AnimIdle() {
  _ForEachDriver([](IAnimationAvata& d) { d.AnimIdle(); });
}

void QZPfRunnerBase::AnimShoot() {
  _ForEachDriver([](IAnimationAvata& d) { d.AnimShoot(); });
}

void QZPfRunnerBase::AnimDying() {
  _ForEachDriver([](IAnimationAvata& d) { d.AnimDying(); });
}

void QZPfRunnerBase::Cleanup() {
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  for (const auto& handle : _avatas)
    if (QZPfAvataBase* body = handle.Get(); body && pool) pool->ReturnAvata(body);
  // The emptied list means a second clean-up returns no body twice.
  _avatas.clear();
}
