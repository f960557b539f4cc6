/*
 * Chains the sampled points of several paths into the anchors of one Bezier path and keeps that as
 * a sampled vertex path.
 */
#include "level/QZRoadPath.h"

#include "engine/core/Transform.h"

bool QZRoadPath::BuildPath(const std::vector<tb::PathCreator*>& paths, const tb::Transform* transformOfPath) {
  if (paths.empty()) return false;
  std::vector<tb::Vec3> anchors;
  bool first = true;
  for (const tb::PathCreator* creator : paths) {
    if (!creator) continue;
    const std::vector<tb::Vec3>& points = creator->path().points();
    // Paths of 5 and 4 points give 5 + 3 = 8 anchors. An empty path skips nothing, since begin() +
    // 1 would pass its end.
    anchors.insert(anchors.end(), points.begin() + (first || points.empty() ? 0 : 1), points.end());
    first = false;
  }
  // A Bezier path needs two anchors.
  if (anchors.size() < 2) return false;
  const tb::Mat4 toWorld = transformOfPath ? transformOfPath->localToWorldMatrix() : tb::Mat4(1.0f);
  _anchorCount = static_cast<int>(anchors.size());
  _path.emplace(tb::BezierPath(std::move(anchors), false), toWorld, 0.3f, 0.0f);
  return true;
}
