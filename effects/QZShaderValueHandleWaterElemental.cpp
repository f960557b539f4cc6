/*
 * Writes one colour to two properties of the mesh's material, and does nothing without a mesh
 * renderer.
 */
#include "effects/QZShaderValueHandleWaterElemental.h"

REGISTER_COMPONENT(QZShaderValueHandleWaterElemental);

void QZShaderValueHandleWaterElemental::SetShaderColor(const tb::Color& col) {
  auto m = _Material();
  if (!m) return;
  m->SetColor("Color_b5047fd8cf8b46c8a3233606cd9b4ae9", col);
  m->SetColor("Color_1feff18bd38e4848944f29531df203ab", col);
}
