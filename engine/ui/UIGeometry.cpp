#include "engine/ui/UIGeometry.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace tb {

bool UIGeometry::ScreenToLocal(const RectTransform& rect, Vec2 screen, const Camera* camera, Vec2& local,
                               float* distance, Vec3* world) {
  const Mat4& m = rect.localToWorldMatrix();
  const Vec3 p0(m[3]);
  // Pixel space: a ray along +Z starting in the rectangle's own depth.
  Vec3 origin(screen, p0.z), dir(0, 0, 1);
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(screen);
    origin = ray.origin;
    dir = ray.direction;
  }
  const Vec3 n = glm::cross(Vec3(m[0]), Vec3(m[1]));
  const float den = glm::dot(dir, n);
  if (std::abs(den) < 1e-12f) return false;  // edge-on, or scaled to nothing
  const float t = glm::dot(p0 - origin, n) / den;
  if (camera && t < 0) return false;  // behind the camera
  const Vec3 hit = origin + dir * t;
  local = Vec2(glm::inverse(m) * Vec4(hit, 1));
  if (distance) *distance = camera ? t : 0.0f;
  if (world) *world = hit;
  return true;
}

bool UIGeometry::RectContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
  Vec2 local;
  if (!ScreenToLocal(rect, screen, camera, local)) return false;
  const Rect r = rect.rect();
  // Both edges count, so a point on a border is not lost between neighbours.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vec2 UIGeometry::WorldToScreen(const Vec3& world, const Camera* camera) {
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

}  // namespace tb
