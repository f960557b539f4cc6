/*
 * Fits the floor's tiling to the scaling root's z scale at creation and again at start, and
 * recolours the floor on request.
 */
#include "level/QZPfRoadBase.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(QZPfRoadBase);

void QZPfRoadBase::Awake() {
  // A failed check skips the _MyAwake hook as well.
  if (!_scalingRoot || !_meshFloorTexture || _materialIndex < 0) return;
  _UpdateTextureScale();
  _MyAwake();
}

void QZPfRoadBase::Start() {
  // The hook runs first, so a root it rescales is tiled by its new length.
  _MyStart();
  _UpdateTextureScale();
}

void QZPfRoadBase::_UpdateTextureScale() {
  tb::MeshRenderer* floor = _meshFloorTexture.Get();
  const tb::Transform* root = _scalingRoot.Get();
  if (!floor || !root) return;
  // A z scale of 2 with factor 5 gives a tiling of (1, 10).
  if (auto material = floor->material())
    material->SetTextureScale(kTextureProperty, tb::Vec2(1.0f, root->localScale().z * _meshTextureScalingFactor));
}

void QZPfRoadBase::SetRoadColor(const tb::Color& c) {
  tb::MeshRenderer* floor = _meshFloorTexture.Get();
  if (!floor) return;
  auto materials = floor->materials();
  for (const auto& m : materials)
    if (m) m->set_color(c);
  floor->set_materials(materials);
}
