/*
 * Writes a colour, and an offset between two set ends, to the renderer's material, or nothing
 * without a renderer.
 */
#include "effects/QZShaderValueHandleDissolve.h"

#include "engine/math/Mathf.h"

REGISTER_COMPONENT(QZShaderValueHandleDissolve);

void QZShaderValueHandleDissolve::SetShaderColor(const tb::Color& col) {
  if (auto m = _Material()) m->SetColor("_BaseColor", col);
}

void QZShaderValueHandleDissolve::SetShaderLevel(float valLevel) {
  auto m = _Material();
  if (!m) return;
  const float level = tb::Clamp01(valLevel);
  // With the default offsets, level 0.5 gives y = 0.57 - 1.57 * 0.5 = -0.215.
  const tb::Vec3 offset = _dissoveOffsetEmpty + (_dissolveOffetFull - _dissoveOffsetEmpty) * level;
  m->SetVector("_DissolveOffest", tb::Vec4(offset, 0.0f));
}
