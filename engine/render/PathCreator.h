// A Bezier path placed in the scene: anchors (or explicit control points)
// in the object's local space, open or closed. Path movers, the racing car
// and path highlights read its vertex path in world space, which follows
// the object's transform.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/VertexPath.h"

namespace tb {

class PathCreator : public Component {
 public:
  // Local-space path: through the anchors, or the given control points when set.
  const BezierPath& bezierPath() const;
  void SetAnchors(std::vector<Vec3> anchors, bool closed);
  void SetControlPoints(std::vector<Vec3> points, bool closed);
  // Sampled in world space with the object's current transform.
  const VertexPath& path() const;

  static void Describe(Fields<PathCreator>& f) {
    f.Add("anchors", &PathCreator::anchors_)
        .Add("points", &PathCreator::points_)
        .Add("closed", &PathCreator::closed_)
        .Add("maxAngleError", &PathCreator::max_angle_error_)
        .Add("minVertexDistance", &PathCreator::min_vertex_distance_);
  }

 private:
  std::vector<Vec3> anchors_;
  std::vector<Vec3> points_;  // a0 c c a1 ...; wins over anchors when not empty
  bool closed_ = false;
  float max_angle_error_ = 0.3f;
  float min_vertex_distance_ = 0.0f;

  mutable std::optional<BezierPath> bezier_;
  mutable std::optional<VertexPath> vertex_;
  mutable Mat4 vertex_matrix_{0.0f};
};

}  // namespace tb
