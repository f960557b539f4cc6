/*
 * Samples a Bezier path into a polyline and answers queries on it. Both builders map the control
 * points to world space, walk the curve in fine steps and keep some of the visited points as
 * samples. The private constructor turns those samples into three parallel arrays: points,
 * tangents and cumulative lengths. Lookups by time or distance go through Locate and nearest-point
 * lookups through Closest; each gives a segment index and a weight with which the arrays are
 * interpolated.
 */
#include "engine/math/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"

namespace tb {
namespace {

// Fine steps per unit of estimated segment length, within bounds.
constexpr float kStepsPerUnit = 10.0f;
// An estimated length of 0.5 asks for 5 steps and gets 20; 3 units get 30; from 1000 units on the
// count stays at 10000.
constexpr int kMinSteps = 20;
constexpr int kMaxSteps = 10000;
constexpr float kMaxEvenVertices = 100000.0f;

BezierPath ToWorld(const BezierPath& path, const Mat4& toWorld) {
  std::vector<Vec3> points = path.points();
  for (Vec3& p : points) p = MultiplyPoint3x4(toWorld, p);
  return BezierPath::FromPoints(std::move(points), path.isClosed());
}

// The curve is no shorter than its chord and no longer than its control polygon, so the mean of
// the two is a cheap estimate. Control points (0,0), (0,1), (1,1), (1,0) have chord 1 and polygon
// 3, which gives 2.
float EstimatedLength(const BezierPath& path, int segment) {
  const auto p = path.GetPointsInSegment(segment);
  const float net = Distance(p[0], p[1]) + Distance(p[1], p[2]) + Distance(p[2], p[3]);
  return (Distance(p[0], p[3]) + net) * 0.5f;
}

// Calls visit(point, derivative) at the start and then at fine steps along every segment.
template <typename Visit>
void Walk(const BezierPath& path, Visit&& visit) {
  // Only segment 0 has its start visited. The inner loop begins at k = 1 because t = 0 of a later
  // segment is the point just visited at the end of the one before. The path must have at least
  // one segment.
  visit(path.EvaluateSegment(0, 0.0f), path.SegmentDerivative(0, 0.0f));
  for (int s = 0; s < path.NumSegments(); ++s) {
    const int steps = Clamp(CeilToInt(EstimatedLength(path, s) * kStepsPerUnit), kMinSteps, kMaxSteps);
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      visit(path.EvaluateSegment(s, t), path.SegmentDerivative(s, t));
    }
  }
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, const Mat4& toWorld, float maxAngleError, float minVertexDistance) {
  if (path.points().empty()) return;
  const BezierPath world = ToWorld(path, toWorld);
  // Walk evaluates segment 0 at once, so a path without segments has to leave here, as a single
  // vertex with no direction.
  if (world.NumSegments() == 0) {
    *this = VertexPath({{world.points().front(), Vec3(0.0f)}}, false);
    return;
  }
  std::vector<Sample> samples;
  Sample previous{};
  float sinceLast = 0.0f;
  Walk(world, [&](const Vec3& point, const Vec3& derivative) {
    if (samples.empty()) {
      samples.push_back({point, derivative});
    } else {
      sinceLast += Distance(previous.point, point);
      // Compares the chord from the last kept vertex with the newest fine step. When they differ
      // by too much, the point before the bend is kept, not the current one.
      if (sinceLast >= minVertexDistance &&
          Angle(previous.point - samples.back().point, point - previous.point) > maxAngleError) {
        samples.push_back(previous);
        // The current point already lies one fine step past the vertex just kept, so the count
        // restarts at that step and not at zero.
        sinceLast = Distance(previous.point, point);
      }
    }
    previous = {point, derivative};
  });
  // The end point is added whatever its angle or distance, so the polyline spans the whole curve.
  samples.push_back(previous);
  *this = VertexPath(std::move(samples), world.isClosed());
}

VertexPath VertexPath::EvenlySpaced(const BezierPath& path, float spacing, const Mat4& toWorld) {
  // Written as a negation so that NaN is refused too. The fallback samples by angle with the
  // default limits.
  if (!(spacing > 0.0f)) {
    LogError("VertexPath: spacing must be positive, got " + std::to_string(spacing));
    return VertexPath(path, toWorld);
  }
  if (path.points().empty()) return {};
  const BezierPath world = ToWorld(path, toWorld);
  if (world.NumSegments() == 0) return VertexPath({{world.points().front(), Vec3(0.0f)}}, false);
  float estimate = 0.0f;
  for (int s = 0; s < world.NumSegments(); ++s) estimate += EstimatedLength(world, s);
  // Caps the vertex count and so the memory: an estimated length of 1000000 raises any smaller
  // spacing to 10.
  spacing = std::fmax(spacing, estimate / kMaxEvenVertices);

  std::vector<Sample> samples;
  Sample previous{};
  float travelled = 0.0f;  // arc length from the last vertex to `previous`
  Walk(world, [&](const Vec3& point, const Vec3& derivative) {
    if (samples.empty()) {
      samples.push_back({point, derivative});
    } else {
      float step = Distance(previous.point, point);
      // A fine step may cross several vertex positions.
      while (travelled + step >= spacing && step > 0.0f) {
        // With spacing 1, 0.7 travelled and a step of 0.8, w is 0.3 / 0.8 = 0.375. The vertex
        // lands 0.3 into the step, and the 0.5 left over counts toward the next one.
        const float w = (spacing - travelled) / step;
        // Moving `previous` onto the new vertex makes the next turn of the loop measure the rest
        // of the step from there.
        previous = {LerpUnclamped(previous.point, point, w), LerpUnclamped(previous.derivative, derivative, w)};
        samples.push_back(previous);
        step = Distance(previous.point, point);
        travelled = 0.0f;
      }
      travelled += step;
    }
    previous = {point, derivative};
  });
  // A remainder above a thousandth of the spacing gets its own vertex. A path of zero length ends
  // up as one vertex.
  if (travelled > spacing * 1e-3f) {
    samples.push_back(previous);
  } else {
    samples.back() = previous;  // land exactly on the end instead of leaving a sliver
  }
  return VertexPath(std::move(samples), world.isClosed());
}

VertexPath::VertexPath(std::vector<Sample> samples, bool closed) : closed_(closed) {
  const size_t n = samples.size();
  points_.reserve(n);
  tangents_.reserve(n);
  lengths_.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    points_.push_back(samples[i].point);
    lengths_.push_back(i == 0 ? 0.0f : lengths_.back() + Distance(points_[i - 1], points_[i]));
  }
  // A second pass, because the chord fallback reads the next vertex and needs every point in
  // place.
  for (size_t i = 0; i < n; ++i) {
    Vec3 t = Normalized(samples[i].derivative);
    // A control point on its anchor stalls the curve there: use the chord instead.
    if (t == kVec3Zero && n > 1) t = Normalized(i + 1 < n ? points_[i + 1] - points_[i] : points_[i] - points_[i - 1]);
    tangents_.push_back(t);
  }
}

VertexPath::Place VertexPath::Locate(float time, EndOfPathInstruction end) const {
  const float total = length();
  // No length to share out: everything maps to the first vertex. The negated test also catches a
  // NaN length.
  if (points_.size() < 2 || !(total > 0.0f)) return {0, 0.0f};
  float t = 0.0f;
  switch (end) {
    case EndOfPathInstruction::Loop:
      t = time - std::floor(time);
      // Catches NaN and infinity, and a tiny negative time such as -1e-9, whose fraction rounds up
      // to exactly 1.
      if (!(t >= 0.0f && t < 1.0f)) t = 0.0f;
      break;
    case EndOfPathInstruction::Reverse:
      t = std::isfinite(time) ? PingPong(time, 1.0f) : 0.0f;
      break;
    case EndOfPathInstruction::Stop:
      t = std::isnan(time) ? 0.0f : Clamp01(time);
      break;
  }
  const float d = t * total;
  const int last = static_cast<int>(points_.size()) - 2;
  // The segment starts at the vertex before the first one lying beyond d. With lengths 0, 2, 5 and
  // d = 3 that is index 1 with weight 1/3. At d = 5 the search runs off the end, and the clamp
  // gives index 1 with weight 1.
  const int i = std::clamp(
      static_cast<int>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin()) - 1, 0, last);
  const float span = lengths_[i + 1] - lengths_[i];
  return {i, span > 0.0f ? Clamp01((d - lengths_[i]) / span) : 0.0f};
}

Vec3 VertexPath::GetPointAtTime(float time, EndOfPathInstruction end) const {
  if (points_.empty()) return Vec3(0.0f);
  const Place at = Locate(time, end);
  // A lone vertex has no neighbour at index + 1 to blend with.
  if (points_.size() == 1) return points_.front();
  return LerpUnclamped(points_[at.index], points_[at.index + 1], at.weight);
}

Vec3 VertexPath::GetDirectionAtTime(float time, EndOfPathInstruction end) const {
  if (points_.empty()) return Vec3(0.0f);
  const Place at = Locate(time, end);
  if (points_.size() == 1) return tangents_.front();
  const Vec3 d = Normalized(LerpUnclamped(tangents_[at.index], tangents_[at.index + 1], at.weight));
  // Opposite tangents cancel halfway between two vertices; the one at the segment's start then
  // stands in.
  return d == kVec3Zero ? tangents_[at.index] : d;
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  const float total = length();
  // Dividing by the length lets the end instruction work in whole laps: distance 12 on a path of
  // length 10 becomes time 1.2, which Loop reads as 2 units from the start.
  return GetPointAtTime(total > 0.0f ? distance / total : 0.0f, end);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  const float total = length();
  return GetDirectionAtTime(total > 0.0f ? distance / total : 0.0f, end);
}

VertexPath::Place VertexPath::Closest(const Vec3& point) const {
  Place best{0, 0.0f};
  float bestSqr = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec3 ab = points_[i + 1] - points_[i];
    const float sqr = SqrMagnitude(ab);
    // Projects the point onto the segment and clamps to its ends. Coinciding vertices have no
    // direction to project on and count as their first point.
    const float w = sqr > 0.0f ? Clamp01(Dot(point - points_[i], ab) / sqr) : 0.0f;
    const float distSqr = SqrMagnitude(point - (points_[i] + ab * w));
    // The strict comparison keeps the earlier segment on a tie.
    if (distSqr < bestSqr) {
      bestSqr = distSqr;
      best = {static_cast<int>(i), w};
    }
  }
  return best;
}

Vec3 VertexPath::GetClosestPointOnPath(const Vec3& point) const {
  if (points_.empty()) return Vec3(0.0f);
  if (points_.size() == 1) return points_.front();
  const Place at = Closest(point);
  return LerpUnclamped(points_[at.index], points_[at.index + 1], at.weight);
}

float VertexPath::GetClosestDistanceAlongPath(const Vec3& point) const {
  if (points_.size() < 2) return 0.0f;
  const Place at = Closest(point);
  return LerpUnclamped(lengths_[at.index], lengths_[at.index + 1], at.weight);
}

float VertexPath::GetClosestTimeOnPath(const Vec3& point) const {
  const float total = length();
  return total > 0.0f ? Clamp01(GetClosestDistanceAlongPath(point) / total) : 0.0f;
}

}  // namespace tb
