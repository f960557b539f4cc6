// A polyline through points, in world space or in the object's space, with
// widths and colours at its ends. Laser and path-highlight effects set its
// points; its material's texture scale gives the repeat.
#pragma once

#include <vector>

#include "engine/render/ColorField.h"
#include "engine/render/Renderer.h"

namespace tb {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero points or drops the last ones.
  void set_positionCount(int count);
  // An index outside the points logs an error (and reads zero).
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& GetPositions() const { return positions_; }

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  Bounds bounds() const override;

  static void Describe(Fields<LineRenderer>& f) {
    f.Inherit<Renderer>()
        .Add("positions", &LineRenderer::positions_)
        .Add("useWorldSpace", &LineRenderer::useWorldSpace)
        .Add("loop", &LineRenderer::loop)
        .Add("startWidth", &LineRenderer::startWidth)
        .Add("endWidth", &LineRenderer::endWidth)
        .Add("startColor", &LineRenderer::startColor)
        .Add("endColor", &LineRenderer::endColor);
  }

 protected:
  bool LocalBounds(Bounds& out) const override;

 private:
  std::vector<Vec3> positions_;
};

// Box around points; false when there are none.
bool BoundsOfPoints(const std::vector<Vec3>& points, Bounds& out);

}  // namespace tb
