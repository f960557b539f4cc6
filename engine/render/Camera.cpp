/*
 * Converts points between world space, viewport space (0 to 1 across the view) and pixels, builds
 * the view and projection matrices, and finds the main camera. Screen conversions go through
 * viewport space, where HalfExtent gives the view's half size for both directions. OnEnable and
 * OnDisable keep a list of handles in the running engine's state, which main() searches first so
 * that it seldom has to query the scene.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"

namespace tb {

namespace {

struct EnabledCameras {
  std::vector<Handle<Camera>> list;
};

// The running engine's.
std::vector<Handle<Camera>>& Enabled() { return Engine::Current().state<EnabledCameras>().list; }

}  // namespace

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Camera* found = nullptr;
  for (const Handle<Camera>& h : Enabled()) {
    Camera* c = h.Get();
    // The list records only enabling, so activity and tag are tested afresh on each call.
    if (!c || !c->isActiveAndEnabled() || !c->object()->CompareTag(kMainCameraTag)) continue;
    if (found) {  // more than one: the first in scene order
      // The list is in order of enabling, which need not be scene order, so a second match hands
      // the choice to a scene query.
      for (Camera* s : Engine::Current().FindObjectsOfType<Camera>())
        if (s->enabled() && s->object()->CompareTag(kMainCameraTag)) return s;
      return nullptr;
    }
    found = c;
  }
  return found;
}

void Camera::OnEnable() {
  auto& list = Enabled();
  // Handles whose camera is gone are dropped first. The search then keeps a repeated enable from
  // listing this camera twice, which main() would take for two matches.
  std::erase_if(list, [](const Handle<Camera>& h) { return !h; });
  if (std::find(list.begin(), list.end(), Handle<Camera>(this)) == list.end()) list.emplace_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), Handle<Camera>(this)); }

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  return Engine::HasCurrent() ? Engine::Current().screenWidth() : 0;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  return Engine::HasCurrent() ? Engine::Current().screenHeight() : 0;
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec2 Camera::HalfExtent(float d) const {
  // At 60 degrees and d = 10 the half height is 10 * tan(30 degrees), about 5.77. An orthographic
  // view has the same size at every depth, so d is ignored.
  const float half_height = orthographic ? orthographicSize : d * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  return {half_height * aspect(), half_height};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 v = Inverse(transform()->rotation()) * (world - transform()->position());
  Vec2 half = HalfExtent(1.0f);
  if (!orthographic) {
    // A point in the camera's plane has no projection; keep it finite.
    const float d = std::fabs(v.z) < 1e-7f ? (v.z < 0.0f ? -1e-7f : 1e-7f) : v.z;
    // The depth keeps its sign, so a point behind the camera comes out mirrored, and
    // ViewportToWorldPoint, scaling by the same signed depth, undoes it.
    half *= d;
  }
  return {0.5f + 0.5f * v.x / half.x, 0.5f + 0.5f * v.y / half.y, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& p) const {
  const Vec2 half = HalfExtent(p.z);
  const Vec3 v((p.x * 2.0f - 1.0f) * half.x, (p.y * 2.0f - 1.0f) * half.y, p.z);
  return transform()->position() + transform()->rotation() * v;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {w > 0.0f ? s.x / w : 0.0f, h > 0.0f ? s.y / h : 0.0f, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays are parallel and differ only in origin. Perspective rays fan out, so the
// direction is the viewport point taken at depth 1 and turned into world space.
Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
  const Vec3 origin = ViewportToWorldPoint(Vec3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray(origin, transform()->forward());
  const Vec2 half = HalfExtent(1.0f);
  const Vec3 v((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, 1.0f);
  return Ray(origin, transform()->rotation() * v);
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// Scale is fixed at 1, so scaling the camera's object does not distort the view.
Mat4 Camera::cameraToWorldMatrix() const { return TRS(transform()->position(), transform()->rotation(), Vec3(1.0f)); }

Mat4 Camera::worldToCameraMatrix() const { return Inverse(cameraToWorldMatrix()); }

Mat4 Camera::projectionMatrix() const {
  return orthographic ? Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                      : Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

REGISTER_COMPONENT(Camera);

}  // namespace tb
