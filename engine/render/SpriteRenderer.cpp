/*
 * Measures the renderer by its sprite; without one there is no local box.
 */
#include "engine/render/SpriteRenderer.h"

namespace tb {

bool SpriteRenderer::LocalBounds(Bounds& out) const {
  if (!sprite) return false;
  out = sprite->bounds();
  return true;
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace tb
