// Sets the scale of the root canvas on its object: constant (scaleFactor),
// or from the screen size against a reference size, blending the width and
// height ratios in log space by matchWidthOrHeight (0 = width, 1 = height).
// Read by Canvas each frame; changing a field takes effect in the next frame
// or at Canvas::ForceUpdateCanvases().
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

namespace tb {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // Canvas units to pixels on a screen of w x h pixels.
  float ScaleFor(int width, int height) const;

  static void Describe(Fields<CanvasScaler>& f) {
    f.Add("scaleMode", &CanvasScaler::scaleMode)
        .Add("scaleFactor", &CanvasScaler::scaleFactor)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  }
};

}  // namespace tb
