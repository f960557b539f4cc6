// Drives a character's animation state machine through a fixed set of named
// animations, by an integer parameter or by playing a named state, putting
// listed bones back to rest before some of them. The runner characters call it.
#pragma once

#include <string>
#include <vector>

#include "effects/QZBoneRestPose.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "managers/IAnimationAvata.h"

class QZAnimationAvata : public tb::Component, public IAnimationAvata {
 public:
  enum class QZAnimationType : int { Idle = 0, Shoot = 1, Dying = 2, EatLeft = 3, EatRight = 4, Lose = 5, Win = 6 };

  // Idle plays on every call; shoot and dying unless already current.
  void AnimIdle() override;
  void AnimShoot() override;
  void AnimDying() override;
  // The eat animations, played by value, go back to idle 0.05 s (scaled)
  // later, unless another animation was asked for meanwhile.
  void AnimEatLeft();
  void AnimEatRight();
  void AnimFail();
  void AnimSuccess();
  void SetAnimationSpeed(float speed);
  // Stored only.
  void SetAnimationShootSpeed(float speed) { _animSpeedShoot = speed; }
  void _UpdateAnimationSpeed() {}

  QZAnimationType currentAnim() const { return _currentAnim; }
  const QZBoneRestPose& restPose() const { return _restPose; }

  void Awake() override;

  static void Describe(tb::Fields<QZAnimationAvata>& f) {
    f.Add("_boneToReset", &QZAnimationAvata::_boneToReset)
        .Add("_animName", &QZAnimationAvata::_animName)
        .Add("_nameIdle", &QZAnimationAvata::_nameIdle)
        .Add("_nameShoot", &QZAnimationAvata::_nameShoot)
        .Add("_nameDying", &QZAnimationAvata::_nameDying)
        .Add("_nameEatLeft", &QZAnimationAvata::_nameEatLeft)
        .Add("_nameEatRight", &QZAnimationAvata::_nameEatRight)
        .Add("_nameFail", &QZAnimationAvata::_nameFail)
        .Add("_nameSuccess", &QZAnimationAvata::_nameSuccess)
        .Add("_idle", &QZAnimationAvata::_idle)
        .Add("_shoot", &QZAnimationAvata::_shoot)
        .Add("_dying", &QZAnimationAvata::_dying)
        .Add("_eatLeft", &QZAnimationAvata::_eatLeft)
        .Add("_eatRight", &QZAnimationAvata::_eatRight)
        .Add("_fail", &QZAnimationAvata::_fail)
        .Add("_success", &QZAnimationAvata::_success)
        .Add("_playByValue", &QZAnimationAvata::_playByValue);
  }

 private:
  void _Play(QZAnimationType type, int value, const std::string& name, bool restBones);
  void _PlayEat(QZAnimationType type, int value, const std::string& name);
  tb::Routine _CoroutineBackToIdle(QZAnimationType eat);

  std::vector<tb::Handle<tb::Transform>> _boneToReset;
  QZBoneRestPose _restPose;
  tb::Handle<tb::Animator> _animator;
  std::string _animName = "AnimValue";
  std::string _nameIdle = "Idle(0)", _nameShoot = "Shoot(1)", _nameDying = "Walk(2)", _nameEatLeft = "LeftEat2(21)",
              _nameEatRight = "RightEat2(22)", _nameFail = "lose(23)", _nameSuccess = "win(24)";
  int _idle = 0, _shoot = 1, _dying = 2, _eatLeft = 21, _eatRight = 22, _fail = 23, _success = 24;
  float _animSpeedShoot = 1.0f;
  float _animSpeedTheOther = 1.0f;
  QZAnimationType _currentAnim = QZAnimationType::Idle;
  bool _playByValue = false;
  tb::RoutineHandle _backToIdle;
};

// Plays by value (the integer parameter) or by state name from its start;
// nothing without a state machine.
void PlayAnimation(tb::Animator* animator, bool byValue, const std::string& parameter, int value,
                   const std::string& state);
