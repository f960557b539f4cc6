// One target in the soldier's finish scene: a board on a pole. Each bullet
// that touches it shakes the board; the third falls the pole over, and 2 s
// later it stands up again and counts hits anew. Bullets that reach it
// while it lies or rises still end, but do not count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class QZBlockFinishActionSoldierTarget : public tb::Component {
 public:
  static constexpr float kDurationPoleFall = 0.2f;
  static constexpr float kDurationLying = 2.0f;

  void Hit();
  void Cleaup() {}
  int CurrentHitCount() const { return _currentHitCount; }
  bool IsLyingDown() const { return _flagErect; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(tb::Collider& other) override { _OnCollisionEnter(&other); }
  void OnCollisionEnter(const tb::Collision& collision) override;

  static void Describe(tb::Fields<QZBlockFinishActionSoldierTarget>& f) {
    f.Add("_pivotPole", &QZBlockFinishActionSoldierTarget::_pivotPole)
        .Required()
        .Add("_pivotTarget", &QZBlockFinishActionSoldierTarget::_pivotTarget)
        .Required()
        .Add("_hitGoal", &QZBlockFinishActionSoldierTarget::_hitGoal);
  }

 private:
  void _UpateForPoleErect(float deltaTime);
  void _OnCollisionEnter(const tb::Collider* other);
  void _ShowTargetHitEffect();

  tb::Handle<tb::Transform> _pivotPole;
  tb::Handle<tb::Transform> _pivotTarget;
  tb::Vec3 _poleBeginAngle{0.0f};
  tb::Vec3 _poleEndAngle{0.0f};
  tb::Vec3 _originalLocalPositionTarget{0.0f};
  int _hitGoal = 3;
  int _currentHitCount = 0;
  float _elapsed = 0.0f;
  bool _flagErect = false;
};
