// Leaves a fading line behind a moving object: a point each frame the object
// has moved at least minVertexDistance, each kept for `time` seconds.
// Clear() drops them (pooled trails clear when they jump).
#pragma once

#include <deque>

#include "engine/render/ColorField.h"
#include "engine/render/Renderer.h"

namespace tb {

class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 GetPosition(int index) const;  // oldest first; zero outside

  Bounds bounds() const override;
  void LateUpdate() override;

  static void Describe(Fields<TrailRenderer>& f) {
    f.Inherit<Renderer>()
        .Add("time", &TrailRenderer::time)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Add("emitting", &TrailRenderer::emitting)
        .Add("startWidth", &TrailRenderer::startWidth)
        .Add("endWidth", &TrailRenderer::endWidth)
        .Add("startColor", &TrailRenderer::startColor)
        .Add("endColor", &TrailRenderer::endColor);
  }

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::deque<Point> points_;
};

}  // namespace tb
