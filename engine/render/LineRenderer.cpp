/*
 * Stores the points of a line and computes the box around them. Indexed access is checked against
 * the current count, so the count has to be set before single points are. Both bounds methods
 * share BoundsOfPoints.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace tb {

void LineRenderer::set_positionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    LogError(DebugName() + ": SetPosition index " + std::to_string(index) + " outside " +
             std::to_string(positionCount()) + " points");
    return;
  }
  positions_[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    LogError(DebugName() + ": GetPosition index " + std::to_string(index) + " outside " +
             std::to_string(positionCount()) + " points");
    return Vec3(0.0f);
  }
  return positions_[index];
}

// Starts from the first point, not from zero, so the origin is not drawn into the box. Points (1,
// 2, 0) and (3, 1, 0) give corners (1, 1, 0) and (3, 2, 0). With no points, out is left untouched.
bool BoundsOfPoints(const std::vector<Vec3>& points, Bounds& out) {
  if (points.empty()) return false;
  Vec3 lo = points.front(), hi = points.front();
  for (const Vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  out = Bounds::FromMinMax(lo, hi);
  return true;
}

bool LineRenderer::LocalBounds(Bounds& out) const { return BoundsOfPoints(positions_, out); }

Bounds LineRenderer::bounds() const {
  if (!useWorldSpace) return Renderer::bounds();
  Bounds b;
  // World-space points need no transform. An empty line still gets a position, as a box of zero
  // size at its object.
  return BoundsOfPoints(positions_, b) ? b : Bounds(transform()->position(), Vec3(0.0f));
}

REGISTER_COMPONENT(LineRenderer);

}  // namespace tb
