// The character driver reduced to two animations (idle and tutorial), with
// the listed bones put back to rest before every play. No code calls it yet.
#pragma once

#include <string>
#include <vector>

#include "effects/QZBoneRestPose.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// Awake has to run before the first play: it finds the animator and records the pose that each
// play restores.
class QZAnimationWorkerTutorial : public tb::Component {
 public:
  // Labels for currentAnim only; the animator is given _idle or _tutorial, or a state name,
  // instead.
  enum class QZAnimationType : int { Idle = 0, Tutorial = 1 };

  void AnimIdle();
  void AnimTutorial();
  void SetAnimationSpeed(float speed);
  // The last animation asked for, noted even when there is no animator to play it.
  QZAnimationType currentAnim() const { return _currentAnim; }

  void Awake() override;

  static void Describe(tb::Fields<QZAnimationWorkerTutorial>& f) {
    f.Add("_boneToReset", &QZAnimationWorkerTutorial::_boneToReset)
        .Add("_animName", &QZAnimationWorkerTutorial::_animName)
        .Add("_nameIdle", &QZAnimationWorkerTutorial::_nameIdle)
        .Add("_nameTutorial", &QZAnimationWorkerTutorial::_nameTutorial)
        .Add("_idle", &QZAnimationWorkerTutorial::_idle)
        .Add("_tutorial", &QZAnimationWorkerTutorial::_tutorial)
        .Add("_playByValue", &QZAnimationWorkerTutorial::_playByValue);
  }

 private:
  void _Play(QZAnimationType type, int value, const std::string& name);

  // Order matters: if the second entry is missing, only the first bone is ever restored.
  std::vector<tb::Handle<tb::Transform>> _boneToReset;
  QZBoneRestPose _restPose;
  tb::Handle<tb::Animator> _animator;
  std::string _animName = "AnimValue";
  std::string _nameIdle = "Idle(0)", _nameTutorial = "Tutorial(1)";
  // Written to the _animName parameter when _playByValue is set; otherwise the names above choose
  // the state.
  int _idle = 0, _tutorial = 1;
  QZAnimationType _currentAnim = QZAnimationType::Idle;
  bool _playByValue = false;
};
