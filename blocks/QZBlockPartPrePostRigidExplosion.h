// The dummy's shield: loose pieces (each a QZBlockPartPrePostRigidExplosionDebris
// with a collider) that a hit releases by share, the farthest from the hit
// first, each thrown off under physics. A check every second hides pieces
// released long enough ago; Reset puts every piece back in place. The dummy
// (QZBlockPartPrePostEnemy) drives it.
#pragma once

#include <vector>

#include "blocks/QZBlockPartPrePostRigidExplosionDebris.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class QZBlockPartPrePostRigidExplosion : public tb::Component {
 public:
  static constexpr float kCheckPeriod = 1.0f;

  // Collects the pieces below _rootDebris (the root included): nodes with a
  // piece and a collider, through active children only, in depth-first order.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Released pieces live at the scene root: they go with the shield.
  void OnDestroy() override;

  // Releases pieces until trunc(count x share) of them are out.
  void Explode(float explodePercentage, const tb::Vec3& explosionCenter);
  // Every piece shown, stopped, kinematic, back under its own parent at its
  // recorded local pose, and in place.
  void Reset();
  // Hides the released pieces (they stay released).
  void CleanupExplodedDebris();
  void ShowMaterialOriginal();
  void ShowMaterialBlack();

  int DebrisCount() const { return static_cast<int>(_allDebris.size()); }
  // Pieces out of place, hidden ones included.
  int ReleasedCount() const { return static_cast<int>(_allDebris.size() - _remainedRigids.size()); }
  int RemainedCount() const { return static_cast<int>(_remainedRigids.size()); }
  const std::vector<tb::Handle<QZBlockPartPrePostRigidExplosionDebris>>& AllDebris() const { return _allDebris; }
  bool IsReleased(const QZBlockPartPrePostRigidExplosionDebris* piece) const;

  static void Describe(tb::Fields<QZBlockPartPrePostRigidExplosion>& f) {
    f.Add("_rootDebris", &QZBlockPartPrePostRigidExplosion::_rootDebris)
        .Required()
        .Add("_debrisDisappearTime", &QZBlockPartPrePostRigidExplosion::_debrisDisappearTime)
        .Add("_explodingForceMin", &QZBlockPartPrePostRigidExplosion::_explodingForceMin)
        .Add("_explodingForceMax", &QZBlockPartPrePostRigidExplosion::_explodingForceMax);
  }

 private:
  struct Released {
    tb::Handle<QZBlockPartPrePostRigidExplosionDebris> piece;
    float time;  // game time of the release
  };
  void _FindAllRigidbody(tb::Transform* parent, bool includeParent);
  tb::Routine _CoroutineRunLoopForDebris();
  void _HideOldDebris();

  tb::Handle<tb::Transform> _rootDebris;
  float _debrisDisappearTime = 3.0f;
  float _explodingForceMin = 150.0f;
  float _explodingForceMax = 200.0f;
  std::vector<tb::Handle<QZBlockPartPrePostRigidExplosionDebris>> _allDebris;
  std::vector<tb::Handle<tb::Transform>> _originalParent;
  std::vector<tb::Vec3> _originalLocalPosition;
  std::vector<tb::Quat> _originalLocalRotation;
  std::vector<tb::Vec3> _originalLocalScale;
  bool _flagCheckDestroyDebris = false;
  std::vector<tb::Handle<QZBlockPartPrePostRigidExplosionDebris>> _remainedRigids;
  std::vector<Released> _debrisExploded;  // in release order
  tb::RoutineHandle _runLoop;
};
