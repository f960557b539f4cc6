/*
 * Feeds the mesh renderer's current material to the base class's pulse. Initialize comes first,
 * since it puts the highlight material on the mesh, where the other calls look it up.
 */
#include "effects/EffectHighlightMesh.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(EffectHighlightMesh);

std::shared_ptr<tb::Material> EffectHighlightMesh::_Material() const {
  tb::MeshRenderer* r = _meshRenderer.Get();
  return r ? r->material() : nullptr;
}

void EffectHighlightMesh::Initialize() {
  tb::MeshRenderer* r = _meshRenderer.Get();
  if (!r) return;
  r->set_material(_highlightMaterial);
  // Read back from the renderer, because that is the material the pulse will work on.
  if (auto m = r->material()) m->set_color(_highlightStartColor);
}

void EffectHighlightMesh::Cleanup() {
  if (auto m = _Material()) tb::Kill(m);
}

void EffectHighlightMesh::StartHighlightEffect() { _StartPulse(_Material()); }

void EffectHighlightMesh::StopHighlightEffect() { _StopPulse(_Material()); }
