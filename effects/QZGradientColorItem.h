// One colour stop of a baked gradient: where it sits along the texture
// (0..1) and its colour. The progress bar and other callers list them.
#pragma once

#include "engine/math/Color.h"

struct QZGradientColorItem {
  QZGradientColorItem() = default;
  QZGradientColorItem(float offset, const tb::Color& color) : offsetFrom(offset), gradientColor(color) {}
  float offsetFrom = 0.0f;
  tb::Color gradientColor{};
};
