// Screen <-> UI rectangle conversions. With no camera (pixel-space canvases)
// world units are pixels and the screen ray runs along +Z; with a camera the
// ray comes from the camera through the screen point. Hit tests of graphics,
// scroll views and sliders use these.
#pragma once

#include "engine/math/VectorTypes.h"

namespace tb {

class Camera;
class RectTransform;

class UIGeometry {
 public:
  // The point of the rectangle's plane under the screen point, in the
  // rectangle's own space. False when the ray misses the plane.
  static bool ScreenToLocal(const RectTransform& rect, Vec2 screen, const Camera* camera, Vec2& local,
                            float* distance = nullptr, Vec3* world = nullptr);
  static bool RectContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
  // Screen pixels of a world point seen by `camera` (pixel space when null).
  static Vec2 WorldToScreen(const Vec3& world, const Camera* camera);
};

}  // namespace tb
