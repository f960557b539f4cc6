// The scale-in every pooled popup shows with: the pivot grows from nothing
// to the scale it had when the popup was created, over 1 s, overshooting.
#pragma once

#include "engine/core/Transform.h"

namespace popupscale {

// Pivot on or off; when shown with effect, the scale-in.
void ShowPivot(tb::Transform* pivot, const tb::Vec3& originalScale, bool bShow, bool withEffect);

}  // namespace popupscale
