/*
 * Puts the baked texture into the renderer's material, in the slot the shader kind calls for;
 * without a renderer or material, or for another kind, nothing is changed.
 */
#include "effects/QZTextureGradientMakerMesh.h"

REGISTER_COMPONENT(QZTextureGradientMakerMesh);

void QZTextureGradientMakerMesh::_ApplyGradientTexture(const std::shared_ptr<tb::Texture2D>& texture,
                                                       QZShaderKind shaderKind) {
  tb::Renderer* r = _renderer.Get();
  auto m = r ? r->material() : nullptr;
  if (!m) return;
  if (shaderKind == QZShaderKind::ShaderToonyColorsPro) {
    m->set_mainTexture(texture);
  } else if (shaderKind == QZShaderKind::ShaderWaterElemental) {
    m->SetColor("Color_b5047fd8cf8b46c8a3233606cd9b4ae9", tb::Color::black);
    m->SetTexture("Texture2D_3bf6694835d8428daa0dc9d075d35a4e", texture);
  }
}
