/*
 * Swaps a filter's shared mesh for a private copy on first access, then recognises that copy
 * afterwards.
 */
#include "engine/render/MeshFilter.h"

namespace tb {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!mesh_ || copy_.lock() == mesh_) return mesh_;
  auto copy = std::make_shared<Mesh>(*mesh_);
  copy->name = mesh_->name + " Instance";
  copy_ = copy;
  mesh_ = copy;
  return mesh_;
}

REGISTER_COMPONENT(MeshFilter);

}  // namespace tb
