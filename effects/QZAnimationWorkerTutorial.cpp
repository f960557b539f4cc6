/*
 * Records the listed bones on waking, then answers each request by noting the animation, restoring
 * those bones and handing the choice to the shared PlayAnimation.
 */
#include "effects/QZAnimationWorkerTutorial.h"

#include "effects/QZAnimationAvata.h"
#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZAnimationWorkerTutorial);

void QZAnimationWorkerTutorial::Awake() {
  _animator = GetComponent<tb::Animator>();
  // Without an animator no pose is recorded, so later restores touch no bones.
  if (!_animator) return;
  _restPose.Record(_boneToReset);
}

void QZAnimationWorkerTutorial::_Play(QZAnimationType type, int value, const std::string& name) {
  _currentAnim = type;
  _restPose.Restore();
  PlayAnimation(_animator.Get(), _playByValue, _animName, value, name);
}

void QZAnimationWorkerTutorial::AnimIdle() { _Play(QZAnimationType::Idle, _idle, _nameIdle); }

void QZAnimationWorkerTutorial::AnimTutorial() { _Play(QZAnimationType::Tutorial, _tutorial, _nameTutorial); }

void QZAnimationWorkerTutorial::SetAnimationSpeed(float speed) {
  if (tb::Animator* a = _animator.Get()) a->speed = speed;
}
