// A Bezier path sampled into a polyline with tangents and cumulative lengths,
// in world space. Movers, trails and line renderers ask it for points and
// directions by distance or by fraction of the length ("time").
#pragma once

#include <vector>

#include "engine/math/BezierPath.h"

namespace tb {

// What a distance or time beyond the path's ends means.
enum class EndOfPathInstruction {
  Loop,     // continue from the start; the full length maps to the start again
  Reverse,  // run back and forth
  Stop,     // hold at the end
};

class VertexPath {
 public:
  VertexPath() = default;
  // A vertex wherever the curve has turned by more than maxAngleError degrees
  // since the previous vertex, once it is at least minVertexDistance away.
  // Control points are mapped by `toWorld` first (Bezier curves are affine
  // invariant). A closed path's last vertex repeats its first.
  explicit VertexPath(const BezierPath& path, const Mat4& toWorld = Mat4(1.0f), float maxAngleError = 0.3f,
                      float minVertexDistance = 0.0f);
  // Vertices `spacing` apart along the curve (the last gap may be shorter).
  static VertexPath EvenlySpaced(const BezierPath& path, float spacing, const Mat4& toWorld = Mat4(1.0f));

  bool isClosed() const { return closed_; }
  int NumPoints() const { return static_cast<int>(points_.size()); }
  const std::vector<Vec3>& points() const { return points_; }
  const std::vector<Vec3>& tangents() const { return tangents_; }           // unit vectors
  const std::vector<float>& cumulativeLengths() const { return lengths_; }  // 0 at the first vertex
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

  Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetPointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetDirectionAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  // Nearest point on the polyline to `point`, and where it lies along the path.
  Vec3 GetClosestPointOnPath(const Vec3& point) const;
  float GetClosestDistanceAlongPath(const Vec3& point) const;
  float GetClosestTimeOnPath(const Vec3& point) const;  // in [0, 1]

 private:
  struct Sample {
    Vec3 point;
    Vec3 derivative;
  };
  struct Place {
    int index;     // vertex before the place
    float weight;  // share of the way to the next vertex
  };

  VertexPath(std::vector<Sample> samples, bool closed);
  Place Locate(float time, EndOfPathInstruction end) const;
  // Index of the closest segment start and the share along it.
  Place Closest(const Vec3& point) const;

  std::vector<Vec3> points_;
  std::vector<Vec3> tangents_;
  std::vector<float> lengths_;
  bool closed_ = false;
};

}  // namespace tb
