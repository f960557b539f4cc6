/*
 * Turns a screen size into one canvas scale, falling back to 1 when a size or the constant factor
 * is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace tb {

REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(int width, int height) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || width <= 0 || height <= 0) return 1.0f;
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float log_w = std::log2(static_cast<float>(width) / referenceResolution.x);
  const float log_h = std::log2(static_cast<float>(height) / referenceResolution.y);
  // A 2160 x 1920 screen against 1080 x 1920 with m = 0.5 has logs 1 and 0, giving 2^0.5, about
  // 1.41.
  return std::exp2(log_w + (log_h - log_w) * m);
}

}  // namespace tb
