// A perspective or orthographic camera on its object's transform, looking
// along the transform's +Z (left-handed, Y up). It does the projection maths
// against the screen size of the running engine (or its target texture):
// pixels from the bottom-left, depth along the view direction. The camera
// rig places it; gestures, drags and UI effects project through it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/render/Ray.h"
#include "engine/render/Texture2D.h"

namespace tb {

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height in world units
  float depth = 0.0f;
  int cullingMask = -1;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  // Renders into this texture (a UI view) instead of the screen: its size is the pixel size.
  std::shared_ptr<Texture2D> targetTexture;

  // The first enabled camera on an active object tagged "MainCamera", in
  // scene order; null when there is none. Read from the enabled cameras: a
  // camera that is disabled, deactivated or retagged stops being found at once.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World -> (x, y) in pixels or viewport units, z = depth in front of the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  // (x, y, depth) -> world; the inverse of the above.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // From the near plane through the point; z of a screen point is ignored.
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0.0f)); }
  Ray ViewportPointToRay(const Vec3& viewport) const;

  // View (camera at origin looking +Z) and projection (depth in [-1, 1]).
  Mat4 worldToCameraMatrix() const;
  Mat4 cameraToWorldMatrix() const;
  Mat4 projectionMatrix() const;

  static void Describe(Fields<Camera>& f) {
    f.Add("fieldOfView", &Camera::fieldOfView)
        .Add("nearClipPlane", &Camera::nearClipPlane)
        .Add("farClipPlane", &Camera::farClipPlane)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("targetTexture", &Camera::targetTexture);
  }

 private:
  // Half the view's extent at depth 1 (perspective) or in total (orthographic).
  Vec2 HalfExtent(float depth) const;
};

}  // namespace tb
