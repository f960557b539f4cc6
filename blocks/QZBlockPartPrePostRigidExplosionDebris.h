// One loose piece of the dummy's shield (the dummy's body is one too): a
// rigid body that stays kinematic until released, and the renderers whose
// materials switch between its own and the silhouette. The shield and the
// dummy drive it.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/GameComponentBase.h"

class QZBlockPartPrePostRigidExplosionDebris : public GameComponentBase {
 public:
  // Set-up: the own body when none is set (stops without one), the own
  // renderer when the list is empty (stops without any), the renderers'
  // materials recorded, the body made kinematic.
  void Awake() override;

  // Simulated when true, kinematic when false.
  void EnableRigid(bool bEnable);
  void AddForce(const tb::Vec3& force);
  void StopRigid();
  void ShowMaterialOriginal();
  // The registry's one-material silhouette on renderers with at most one
  // material, its two-material set on the others.
  void ShowMaterialBlack();
  tb::Rigidbody* Body() const { return _rigid.Get(); }

  static void Describe(tb::Fields<QZBlockPartPrePostRigidExplosionDebris>& f) {
    f.Add("_rigid", &QZBlockPartPrePostRigidExplosionDebris::_rigid).Add("_renderer", &QZBlockPartPrePostRigidExplosionDebris::_renderer);
  }

 private:
  tb::Handle<tb::Rigidbody> _rigid;
  std::vector<tb::Handle<tb::Renderer>> _renderer;
  std::vector<std::vector<std::shared_ptr<tb::Material>>> _originalMaterial;
};
