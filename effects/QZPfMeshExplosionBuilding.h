// A building made of rigid pieces that stand still until it explodes: the
// pieces fly away from a centre, disappear after a time (when one is set),
// and can be put back. Placed on templates; its owner explodes and resets it.
#pragma once

#include "effects/QZRigidDebris.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZPfMeshExplosionBuilding : public tb::Component {
 public:
  // Once; ignored until a Reset.
  void ExplodeBuilding();
  void Reset();
  bool IsExploded() const { return _debris.exploded(); }
  const QZRigidDebris& debris() const { return _debris; }

  tb::Callback<> OnAllMeshDestroyed;

  // Nothing is collected without both the root and the centre.
  void Awake() override;
  void Update() override;

  static void Describe(tb::Fields<QZPfMeshExplosionBuilding>& f) {
    f.Add("_explodingCenter", &QZPfMeshExplosionBuilding::_explodingCenter)
        .Required()
        .Add("_explodingForceMin", &QZPfMeshExplosionBuilding::_explodingForceMin)
        .Add("_explodingForceMax", &QZPfMeshExplosionBuilding::_explodingForceMax)
        .Add("_buildingRoot", &QZPfMeshExplosionBuilding::_buildingRoot)
        .Add("_debrisDisappearTime", &QZPfMeshExplosionBuilding::_debrisDisappearTime);
  }

 private:
  tb::Handle<tb::Transform> _explodingCenter;
  float _explodingForceMin = 400.0f;
  float _explodingForceMax = 400.0f;
  tb::Handle<tb::Transform> _buildingRoot;
  float _debrisDisappearTime = 0.0f;  // 0 or less: never
  QZRigidDebris _debris;
};
