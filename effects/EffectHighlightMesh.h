// A pulsing highlight on a mesh: the highlight material replaces the mesh's
// own, and its colour pulses while started.
#pragma once

#include "effects/EffectHighlightBase.h"
#include "engine/render/MeshRenderer.h"

class EffectHighlightMesh : public EffectHighlightBase {
 public:
  void Initialize() override;
  void Cleanup() override;
  void StartHighlightEffect() override;
  void StopHighlightEffect() override;

  static void Describe(tb::Fields<EffectHighlightMesh>& f) {
    f.Inherit<EffectHighlightBase>().Add("_meshRenderer", &EffectHighlightMesh::_meshRenderer);
  }

 protected:
  void _MyAwake() override {}

 private:
  std::shared_ptr<tb::Material> _Material() const;

  tb::Handle<tb::MeshRenderer> _meshRenderer;
};
