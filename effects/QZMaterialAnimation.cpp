/*
 * Each frame adds speed times scaled time times the multiplier to an offset, wraps it and writes
 * it to the chosen material.
 */
#include "effects/QZMaterialAnimation.h"

#include <cmath>

#include "engine/core/Time.h"

REGISTER_COMPONENT(QZMaterialAnimation);

namespace {
// Negative values wrap upwards: -0.25 gives 0.75.
float Wrap01(float v) {
  // Without this, one infinite or NaN step would spoil the offset for good.
  if (!std::isfinite(v)) return 0.0f;
  const float w = v - std::floor(v);
  // A tiny negative v can round to exactly 1, which is outside the range.
  return w >= 1.0f ? 0.0f : w;
}
}  // namespace

void QZMaterialAnimation::Awake() {
  _mesh = GetComponent<tb::Renderer>();
  tb::Renderer* r = _mesh.Get();
  if (!r) return;
  // The renderer's own copies, which stay in its slots.
  _materials = r->materials();
  if (_startAtAwake) StartAnimation();
}

void QZMaterialAnimation::Update() {
  if (!_animStarted || _indexOfMaterial < 0 || _indexOfMaterial >= static_cast<int>(_materials.size())) return;
  const tb::Vec2 step = _moveSpeed * (tb::Time::deltaTime() * SpeedMultiplier);
  _moveOffetVector = tb::Vec2(Wrap01(_moveOffetVector.x + step.x), Wrap01(_moveOffetVector.y + step.y));
  if (const auto& m = _materials[static_cast<std::size_t>(_indexOfMaterial)])
    m->SetTextureOffset(_baseTextureName, _moveOffetVector);
}
