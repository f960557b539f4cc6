/*
 * Holds one rigid body and its renderers for the owner that drives them. Awake finds both, records
 * the materials once and makes the body kinematic; that record is what ShowMaterialOriginal puts
 * back after the silhouette.
 */
#include "blocks/QZBlockPartPrePostRigidExplosionDebris.h"

#include "blocks/BlockHub.h"
#include "foundation/UmbGlobal.h"
#include "managers/MaterialManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostRigidExplosionDebris);

void QZBlockPartPrePostRigidExplosionDebris::Awake() {
  if (!_rigid) _rigid = GetComponent<tb::Rigidbody>();
  if (!_rigid) return;
  if (_renderer.empty())
    if (tb::Renderer* own = GetComponent<tb::Renderer>()) _renderer.emplace_back(own);
  if (_renderer.empty()) return;
  for (const auto& r : _renderer)
    _originalMaterial.push_back(r ? r->sharedMaterials() : MaterialManager::MaterialList{});
  EnableRigid(false);
}

void QZBlockPartPrePostRigidExplosionDebris::EnableRigid(bool bEnable) {
  if (tb::Rigidbody* body = _rigid.Get()) body->isKinematic = !bEnable;
}

void QZBlockPartPrePostRigidExplosionDebris::AddForce(const tb::Vec3& force) {
  if (tb::Rigidbody* body = _rigid.Get()) body->AddForce(force);
}

void QZBlockPartPrePostRigidExplosionDebris::StopRigid() { UmbGlobal::StopRigidbody(_rigid.Get()); }

void QZBlockPartPrePostRigidExplosionDebris::ShowMaterialOriginal() {
  for (std::size_t i = 0; i < _renderer.size() && i < _originalMaterial.size(); ++i)
    if (tb::Renderer* r = _renderer[i].Get()) r->set_sharedMaterials(_originalMaterial[i]);
}

void QZBlockPartPrePostRigidExplosionDebris::ShowMaterialBlack() {
  const MaterialManager* materials = BlockHub::Materials();
  // Without recorded materials there would be nothing to switch back to, so the renderers are left
  // as they are.
  if (!materials || _originalMaterial.empty()) return;
  for (const auto& handle : _renderer)
    if (tb::Renderer* r = handle.Get())
      r->set_sharedMaterials(r->sharedMaterials().size() <= 1 ? materials->BlockSilhoulette1
                                                              : materials->BlockSilhoulette2);
}
