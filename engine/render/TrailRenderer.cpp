/*
 * Keeps a queue of timestamped points, oldest in front: LateUpdate drops expired ones there and
 * adds the current position at the back, and bounds() encloses what remains.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"

namespace tb {

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return points_[index].position;
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  // Comes after the expiry loop, so a trail that stopped emitting still runs out.
  if (!emitting) return;
  const Vec3 p = transform()->position();
  // Measured from the last kept point, not the last frame, so slow movement adds up: steps of 0.04
  // with a minimum of 0.1 add a point at 0.12.
  if (points_.empty() || Distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
  std::vector<Vec3> points;
  for (const Point& p : points_) points.push_back(p.position);
  Bounds b;
  return BoundsOfPoints(points, b) ? b : Bounds(transform()->position(), Vec3(0.0f));
}

REGISTER_COMPONENT(TrailRenderer);

}  // namespace tb
