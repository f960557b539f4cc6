// A path of cubic Bezier segments through anchor points, open or looping.
// Path components and course builders hold one; VertexPath samples it for
// movers and line renderers.
#pragma once

#include <array>
#include <vector>

#include "engine/math/VectorTypes.h"

namespace tb {

class BezierPath {
 public:
  BezierPath() = default;
  // Through `anchors` with smooth control points: each anchor's two controls
  // lie on the bisector of its neighbour directions, at 0.3 of the distance to
  // each neighbour; an open path's end controls sit half-way to the next one.
  explicit BezierPath(std::vector<Vec3> anchors, bool closed = false);
  // Controls given: a0 c c a1 c c a2 ... (open: 3n+1 points; closed: 3n, the
  // last two controls leading back to a0). A wrong count logs an error and
  // gives an empty path.
  static BezierPath FromPoints(std::vector<Vec3> points, bool closed);

  bool isClosed() const { return closed_; }
  // Anchors and controls in order, as in FromPoints.
  const std::vector<Vec3>& points() const { return points_; }
  int NumAnchors() const;
  int NumSegments() const;
  Vec3 anchor(int index) const { return points_[index * 3]; }

  // The four points of a segment: anchor, control, control, next anchor.
  std::array<Vec3, 4> GetPointsInSegment(int segment) const;
  Vec3 EvaluateSegment(int segment, float t) const;  // t in [0, 1]
  Vec3 SegmentDerivative(int segment, float t) const;

 private:
  std::vector<Vec3> points_;
  bool closed_ = false;
};

}  // namespace tb
