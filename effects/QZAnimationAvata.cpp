/*
 * Switches a character between animations, either by setting one integer animator parameter or by
 * playing a named state, as _playByValue chooses. The Anim methods go through _Play, which cancels
 * a pending return to idle, notes the current animation and, for eating, losing and winning, first
 * restores the recorded bones.
 */
#include "effects/QZAnimationAvata.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZAnimationAvata);

void PlayAnimation(tb::Animator* animator, bool byValue, const std::string& parameter, int value,
                   const std::string& state) {
  if (!animator) return;
  if (byValue)
    animator->SetInteger(parameter, value);
  else
    animator->Play(state, -1, 0.0f);
}

void QZAnimationAvata::Awake() {
  _animator = GetComponent<tb::Animator>();
  if (!_animator) return;
  _restPose.Record(_boneToReset);
}

void QZAnimationAvata::_Play(QZAnimationType type, int value, const std::string& name, bool restBones) {
  _backToIdle.Stop();
  _currentAnim = type;
  if (restBones) _restPose.Restore();
  PlayAnimation(_animator.Get(), _playByValue, _animName, value, name);
}

void QZAnimationAvata::AnimIdle() { _Play(QZAnimationType::Idle, _idle, _nameIdle, false); }

void QZAnimationAvata::AnimShoot() {
  // Repeated calls while shooting do not restart the animation.
  if (_currentAnim == QZAnimationType::Shoot) return;
  _Play(QZAnimationType::Shoot, _shoot, _nameShoot, false);
}

void QZAnimationAvata::AnimDying() {
  if (_currentAnim == QZAnimationType::Dying) return;
  _Play(QZAnimationType::Dying, _dying, _nameDying, false);
}

void QZAnimationAvata::_PlayEat(QZAnimationType type, int value, const std::string& name) {
  _Play(type, value, name, true);
  // In value mode the parameter would otherwise keep the eat value. _Play has already stopped the
  // previous timer, so the newest eat gets its full wait.
  if (_playByValue) _backToIdle = StartRoutine(_CoroutineBackToIdle(type));
}

void QZAnimationAvata::AnimEatLeft() { _PlayEat(QZAnimationType::EatLeft, _eatLeft, _nameEatLeft); }

void QZAnimationAvata::AnimEatRight() { _PlayEat(QZAnimationType::EatRight, _eatRight, _nameEatRight); }

void QZAnimationAvata::AnimFail() { _Play(QZAnimationType::Lose, _fail, _nameFail, true); }

void QZAnimationAvata::AnimSuccess() { _Play(QZAnimationType::Win, _success, _nameSuccess, true); }

void QZAnimationAvata::SetAnimationSpeed(float speed) {
  if (tb::Animator* a = _animator.Get()) a->speed = speed;
}

tb::Routine QZAnimationAvata::_CoroutineBackToIdle(QZAnimationType eat) {
  co_await tb::WaitSeconds(0.05);
  // Another animation may have taken over during the wait and must not be overwritten.
  if (_currentAnim != eat) co_return;
  // Set directly, since AnimIdle would go through _Play and stop _backToIdle, the routine running
  // here.
  if (tb::Animator* a = _animator.Get()) a->SetInteger(_animName, _idle);
  _currentAnim = QZAnimationType::Idle;
}
