// Draws the mesh of the mesh filter on the same object; its bounds are that
// mesh's bounds in world space.
#pragma once

#include "engine/render/Renderer.h"

namespace tb {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& f) { f.Inherit<Renderer>(); }

 protected:
  bool LocalBounds(Bounds& out) const override;
};

}  // namespace tb
