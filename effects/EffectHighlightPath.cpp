/*
 * Lays a line through a path's points and shows it around the base class's pulse. Waking must
 * precede Initialize, as it finds the line renderer; without a path that handle stays empty and
 * the other calls do nothing.
 */
#include "effects/EffectHighlightPath.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(EffectHighlightPath);

void EffectHighlightPath::_MyAwake() {
  if (!_path) return;
  _lineRenderer = GetComponent<tb::LineRenderer>();
  // Hidden until StartHighlightEffect enables it; Initialize sets the points and material but
  // leaves it off.
  if (tb::LineRenderer* l = _lineRenderer.Get()) l->set_enabled(false);
}

std::shared_ptr<tb::Material> EffectHighlightPath::_Material() const {
  tb::LineRenderer* l = _lineRenderer.Get();
  return l ? l->material() : nullptr;
}

void EffectHighlightPath::Initialize() {
  tb::PathCreator* path = _path.Get();
  tb::LineRenderer* l = _lineRenderer.Get();
  if (!path || !l) return;
  l->SetPositions(path->path().points());
  l->set_material(_highlightMaterial);
  if (auto m = l->material()) m->set_color(_highlightStartColor);
}

void EffectHighlightPath::Cleanup() {
  if (auto m = _Material()) tb::Kill(m);
}

void EffectHighlightPath::StartHighlightEffect() {
  if (tb::LineRenderer* l = _lineRenderer.Get()) l->set_enabled(true);
  _StartPulse(_Material());
}

void EffectHighlightPath::StopHighlightEffect() {
  _StopPulse(_Material());
  if (tb::LineRenderer* l = _lineRenderer.Get()) l->set_enabled(false);
}
