/*
 * Builds the Bezier path and its world-space samples on demand and caches both. The setters drop
 * both caches, while path() also resamples when the object's matrix differs from the one last
 * used.
 */
#include "engine/render/PathCreator.h"

#include "engine/core/Transform.h"

namespace tb {

const BezierPath& PathCreator::bezierPath() const {
  if (!bezier_) bezier_ = points_.empty() ? BezierPath(anchors_, closed_) : BezierPath::FromPoints(points_, closed_);
  return *bezier_;
}

void PathCreator::SetAnchors(std::vector<Vec3> anchors, bool closed) {
  anchors_ = std::move(anchors);
  // Non-empty points_ win over anchors, so leftovers would hide the new anchors.
  points_.clear();
  closed_ = closed;
  bezier_.reset();
  vertex_.reset();
}

void PathCreator::SetControlPoints(std::vector<Vec3> points, bool closed) {
  points_ = std::move(points);
  closed_ = closed;
  bezier_.reset();
  vertex_.reset();
}

const VertexPath& PathCreator::path() const {
  const Mat4& m = transform()->localToWorldMatrix();
  if (!vertex_ || vertex_matrix_ != m) {
    vertex_ = VertexPath(bezierPath(), m, max_angle_error_, min_vertex_distance_);
    vertex_matrix_ = m;
  }
  return *vertex_;
}

REGISTER_COMPONENT(PathCreator);

}  // namespace tb
