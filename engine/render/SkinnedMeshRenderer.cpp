/*
 * Supplies the local box and the space it is measured in to the base class's bounds(): a box that
 * was set wins over the mesh's, and the root bone wins over the renderer's own transform.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace tb {

Bounds SkinnedMeshRenderer::localBounds() const {
  if (has_bounds_) return Bounds(bounds_center_, bounds_size_);
  return mesh_ ? mesh_->bounds() : Bounds();
}

void SkinnedMeshRenderer::set_localBounds(const Bounds& b) {
  has_bounds_ = true;
  bounds_center_ = b.center;
  bounds_size_ = b.size();
}

bool SkinnedMeshRenderer::LocalBounds(Bounds& out) const {
  if (!has_bounds_ && !mesh_) return false;
  out = localBounds();
  return true;
}

const Transform* SkinnedMeshRenderer::BoundsTransform() const {
  const Transform* root = rootBone.Get();
  return root ? root : transform();
}

REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace tb
