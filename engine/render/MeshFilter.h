// Holds the mesh a mesh renderer on the same object shows. Mesh utilities
// read and replace it; mesh() makes a per-filter copy on first access.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace tb {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // This filter's own copy, made on first access (like Renderer::material()).
  std::shared_ptr<Mesh> mesh();
  void set_mesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  static void Describe(Fields<MeshFilter>& f) { f.Add("mesh", &MeshFilter::mesh_); }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::weak_ptr<Mesh> copy_;
};

}  // namespace tb
