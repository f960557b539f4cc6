/*
 * Takes local bounds from the sibling filter's shared mesh, so asking for bounds never triggers a
 * copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace tb {

bool MeshRenderer::LocalBounds(Bounds& out) const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  if (!f || !f->sharedMesh()) return false;
  out = f->sharedMesh()->bounds();
  return true;
}

REGISTER_COMPONENT(MeshRenderer);

}  // namespace tb
