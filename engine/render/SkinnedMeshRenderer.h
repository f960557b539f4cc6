// A renderer deformed by bones: its own mesh, bones, a root bone, and local
// bounds relative to the root bone (or its own transform). Figure parts
// read its world bounds centre.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace tb {

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The mesh's bounds unless set.
  Bounds localBounds() const;
  void set_localBounds(const Bounds& b);

  Handle<Transform> rootBone;
  std::vector<Handle<Transform>> bones;

  static void Describe(Fields<SkinnedMeshRenderer>& f) {
    f.Inherit<Renderer>()
        .Add("mesh", &SkinnedMeshRenderer::mesh_)
        .Add("rootBone", &SkinnedMeshRenderer::rootBone)
        .Add("bones", &SkinnedMeshRenderer::bones)
        .Add("hasBounds", &SkinnedMeshRenderer::has_bounds_)
        .Add("boundsCenter", &SkinnedMeshRenderer::bounds_center_)
        .Add("boundsSize", &SkinnedMeshRenderer::bounds_size_);
  }

 protected:
  bool LocalBounds(Bounds& out) const override;
  const Transform* BoundsTransform() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool has_bounds_ = false;
  Vec3 bounds_center_{0.0f};
  Vec3 bounds_size_{0.0f};
};

}  // namespace tb
