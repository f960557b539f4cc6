// Breaks a hierarchy of rigid bodies apart with outward forces, hides the
// debris after a while (then raises OnAllMeshDestroyed and, when told to,
// destroys its object) and can put everything back. Placed on templates; its
// owner explodes and resets it.
#pragma once

#include "effects/QZRigidDebris.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZRigidExplosion : public tb::Component {
 public:
  // Once; ignored until a Reset.
  void Explode();
  void Reset();
  bool IsExploded() const { return _debris.exploded(); }
  const QZRigidDebris& debris() const { return _debris; }

  tb::Callback<> OnAllMeshDestroyed;

  // Orders the force bounds and collects the pieces.
  void Awake() override;
  void Update() override;

  static void Describe(tb::Fields<QZRigidExplosion>& f) {
    f.Add("_explodingCenter", &QZRigidExplosion::_explodingCenter)
        .Add("_explodingCenterOffset", &QZRigidExplosion::_explodingCenterOffset)
        .Add("_explodingForceMin", &QZRigidExplosion::_explodingForceMin)
        .Add("_explodingForceMax", &QZRigidExplosion::_explodingForceMax)
        .Add("_rootDebris", &QZRigidExplosion::_rootDebris)
        .Add("_debrisDisappearTime", &QZRigidExplosion::_debrisDisappearTime)
        .Add("_autoDestroy", &QZRigidExplosion::_autoDestroy);
  }

 private:
  tb::Handle<tb::Transform> _explodingCenter;
  tb::Vec3 _explodingCenterOffset{0.0f, -5.0f, 0.0f};
  float _explodingForceMin = 300.0f;
  float _explodingForceMax = 300.0f;
  tb::Handle<tb::Transform> _rootDebris;
  float _debrisDisappearTime = 3.0f;  // 0 or less keeps the pieces
  bool _autoDestroy = true;
  QZRigidDebris _debris;
};
