/*
 * Stores a path as one flat list in which every third point is an anchor and the points between
 * are controls, and evaluates it one cubic segment at a time. The constructor derives the controls
 * from the anchors, while FromPoints takes them as given. Counting and segment lookup rely on the
 * list length that both enforce. A closed path does not repeat its first anchor; its last segment
 * wraps round to index 0.
 */
#include "engine/math/BezierPath.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Vector.h"

namespace tb {
namespace {

constexpr float kAutoControlShare = 0.3f;

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> anchors, bool closed) : closed_(closed && anchors.size() >= 2) {
  const int n = static_cast<int>(anchors.size());
  if (n == 0) return;
  const int count = closed_ ? 3 * n : 3 * (n - 1) + 1;
  points_.assign(count, Vec3(0.0f));
  // Needed for anchor 0 of a closed path, whose incoming control has index -1 and belongs at the
  // end of the list.
  const auto wrap = [count](int i) { return (i + count) % count; };
  for (int i = 0; i < n; ++i) {
    const Vec3& a = anchors[i];
    const bool hasPrev = i > 0 || closed_;
    const bool hasNext = i < n - 1 || closed_;
    const Vec3 toPrev = hasPrev ? anchors[(i - 1 + n) % n] - a : Vec3(0.0f);
    const Vec3 toNext = hasNext ? anchors[(i + 1) % n] - a : Vec3(0.0f);
    // Both directions are normalized first, so a distant neighbour does not pull the tangent
    // towards itself; distance only sets how far out each control lies.
    const Vec3 dir = Normalized(Normalized(toNext) - Normalized(toPrev));
    points_[i * 3] = a;
    if (hasPrev) points_[wrap(i * 3 - 1)] = a - dir * (Magnitude(toPrev) * kAutoControlShare);
    if (hasNext) points_[i * 3 + 1] = a + dir * (Magnitude(toNext) * kAutoControlShare);
  }
  // The loop gave the two end anchors no true tangent, so their controls are replaced here, after
  // the neighbouring controls they average exist.
  if (!closed_ && n >= 2) {
    points_[1] = (points_[0] + points_[2]) * 0.5f;
    points_[count - 2] = (points_[count - 1] + points_[count - 3]) * 0.5f;
  }
}

BezierPath BezierPath::FromPoints(std::vector<Vec3> points, bool closed) {
  const size_t n = points.size();
  const bool valid = closed ? (n >= 3 && n % 3 == 0) : (n >= 1 && n % 3 == 1);
  BezierPath path;
  if (!valid) {
    LogError("BezierPath: " + std::to_string(n) + " points do not make " + (closed ? "a closed" : "an open") +
             " path of cubic segments");
    return path;
  }
  path.points_ = std::move(points);
  path.closed_ = closed;
  return path;
}

int BezierPath::NumAnchors() const {
  const int n = static_cast<int>(points_.size());
  // Seven open points give 9 / 3 = 3 anchors, and an empty path gives 2 / 3 = 0.
  return closed_ ? n / 3 : (n + 2) / 3;
}

int BezierPath::NumSegments() const { return static_cast<int>(points_.size()) / 3; }

std::array<Vec3, 4> BezierPath::GetPointsInSegment(int segment) const {
  const size_t i = static_cast<size_t>(segment) * 3;
  // `segment` must lie in 0 .. NumSegments() - 1. With six closed points, segment 1 ends at index
  // 6 % 6 = 0.
  return {points_[i], points_[i + 1], points_[i + 2], points_[(i + 3) % points_.size()]};
}

Vec3 BezierPath::EvaluateSegment(int segment, float t) const {
  const auto p = GetPointsInSegment(segment);
  const float u = 1.0f - t;
  return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) + p[3] * (t * t * t);
}

Vec3 BezierPath::SegmentDerivative(int segment, float t) const {
  const auto p = GetPointsInSegment(segment);
  const float u = 1.0f - t;
  return (p[1] - p[0]) * (3.0f * u * u) + (p[2] - p[1]) * (6.0f * u * t) + (p[3] - p[2]) * (3.0f * t * t);
}

}  // namespace tb
