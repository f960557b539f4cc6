/*
 * Blends a colour by elapsed time and writes it to a material list collected once on waking.
 * Without a mesh renderer the list stays empty and updates colour nothing.
 */
#include "effects/EffectMaterialColor.h"

#include "effects/EffectSupport.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(EffectMaterialColor);

void EffectMaterialColor::Awake() {
  tb::MeshRenderer* r = GetComponent<tb::MeshRenderer>();
  if (!r) return;
  _materials = r->materials();
  for (const auto& m : _materials)
    if (m) m->set_color(_colorFrom);
}

void EffectMaterialColor::Update() {
  if (!_started) return;
  _timeElapsed += tb::Time::deltaTime();
  const float t = effects::Progress(_timeElapsed, _duration);
  const float e = _curveEase.length() > 0 ? _curveEase.Evaluate(t) : tb::Clamp01(t);
  // The clamp means a curve that overshoots to 1.2 still gives the end colour.
  const tb::Color c = _colorFrom + (_colorTo - _colorFrom) * tb::Clamp01(e);
  for (const auto& m : _materials)
    if (m) m->set_color(c);
}
