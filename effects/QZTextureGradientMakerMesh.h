// Bakes gradients for a renderer: the texture goes into its own material
// copy, as the main texture or the water shader's texture.
#pragma once

#include "effects/QZTextureGradientMakerBase.h"
#include "engine/render/Renderer.h"

class QZTextureGradientMakerMesh : public QZTextureGradientMakerBase {
 public:
  static void Describe(tb::Fields<QZTextureGradientMakerMesh>& f) {
    f.Inherit<QZTextureGradientMakerBase>().Add("_renderer", &QZTextureGradientMakerMesh::_renderer);
  }

 protected:
  void _ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& texture, QZShaderKind shaderKind) override;

 private:
  tb::Handle<tb::Renderer> _renderer;
};
