// Conversions between world space, screen pixels (x right, y up, z the depth
// in front of the main camera) and canvas units; UI ray casts and "is the
// pointer over the UI"; diagnostic names; a frame-rate independent smoothing
// weight. Drag and drop, gestures, camera presets and UI effects call it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/StateField.h"
#include "engine/ui/PointerEventData.h"

namespace tb {
class Camera;
class Canvas;
class EventSystem;
class Mesh;
class RectTransform;
}  // namespace tb

class MyHelper {
 public:
  enum class MyDirection : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Forward = 4, Backward = 5 };
  static constexpr int kUILayerMask = 32;  // layer 5

  // The main camera, cached; looked up again once the cached one is gone,
  // inactive or disabled. Null when the scene has none.
  static tb::Camera* GetCamera();

  // Without a main camera these give the zero vector.
  static tb::Vec3 WorldToScreenPoint(const tb::Vec3& world);
  static tb::Vec3 WorldToCanvasPoint(const tb::Vec3& world, const tb::Transform* guiObject);
  // The world point under the element's centre at the camera depth of `basePositionInWorld`.
  static tb::Vec3 CanvasToWorldPoint(const tb::RectTransform* uiElement, const tb::Vec3& basePositionInWorld);
  static tb::Vec3 GetWorldPositionFromCamera(const tb::Vec2& screen, float distanceFromCamera);
  // 0.65 world units nearer the camera along its view ray; unchanged without a camera.
  static tb::Vec3 GetSmallSuccessEffectPosition(const tb::Vec3& position);
  // Unit direction on screen (100 pixels aside) or along the view ray; zero without a camera.
  static tb::Vec3 GetDirectionFromPositionByCamera(const tb::Vec3& posInWorld, MyDirection direction);

  // Screen pixels scaled to the size of guiObject's canvas; zero without a canvas.
  static tb::Vec3 ScreenToCanvasPoint(const tb::Vec3& screen, const tb::Transform* guiObject);
  // Scaled by screen / (canvas size x canvas scale); the screen size stands in without a canvas.
  static tb::Vec3 CanvasToScreenPoint(const tb::Vec3& canvasPointInWorld, const tb::Transform* rectTransform);
  // The first canvas from `t` up through its parents; null for none.
  static tb::Canvas* FindCanvasOf(const tb::Transform* t);
  // The size delta of the canvas's own rectangle; zero for none.
  static tb::Vec2 GetCanvasSize(const tb::Canvas* canvas);

  // The foot of the perpendicular on the infinite line; `start` when the line has no length.
  static tb::Vec3 GetClosestOnLineFromPoint(const tb::Vec3& start, const tb::Vec3& end, const tb::Vec3& point);

  // The UI hits under a screen point on the mask's layers, front first. The
  // same list is returned to every caller and refilled by the next cast: read
  // it at once, keep nothing of it.
  static const std::vector<tb::RaycastResult>& RaycastGui(const tb::Vec2& screen, int layerMask = kUILayerMask);
  static bool PointOverGui(const tb::Vec2& screen);
  static bool PointOverGui(const tb::Vec2& screen, const tb::SceneObject* targetGui);
  // Any hit whose object lacks the tag (an empty tag: any hit).
  static bool PointOverGuiExclude(const tb::Vec2& screen, std::string_view ignoreTag);
  // Any hit on another object than `exclude` (null: any hit).
  static bool PointOverGuiExclude(const tb::Vec2& screen, const tb::SceneObject* exclude);
  // The single-object test for each entry, true at the first true one (empty: any hit).
  static bool PointOverGuiExclude(const tb::Vec2& screen, std::span<tb::SceneObject* const> exclude);

  // 0 <= x <= width + 100 and 0 <= y < height + 100.
  static bool IsValidMouseInput(const tb::Vec3& position);
  // "Root/.../Name", "[No Name]" for unnamed levels, "[Invalid Object]" for null.
  static std::string NameWithRoot(const tb::Transform* obj);
  // Component-wise; parentScale must have no zero component.
  static tb::Vec3 TranslateScaleAgainst(const tb::Vec3& myScale, const tb::Vec3& parentScale);
  // All zero for a missing or empty mesh.
  static void CalculateMeshBounds(const tb::Mesh* mesh, tb::Vec3& meshMin, tb::Vec3& meshMax, tb::Vec3& meshSize);
  // Moves the shared mesh's vertices so `pivot` (-1..1 of the half width and
  // height; z always centred) sits at the origin, and the object the other
  // way so nothing moves on screen. False, changing nothing, without a mesh.
  static bool ChangeMeshPivot(tb::Transform* meshObject, const tb::Vec3& pivot);
  // 1 - e^(-dampening x elapsed) in [0, 1]; 1 for a negative dampening.
  static float DampenFactor(float dampening, float elapsed);

  // The camera found last and the scratch of RaycastGui, the running engine's.
  struct Cached {
    tb::Handle<tb::Camera> camera;
    std::vector<tb::RaycastResult> raycastResults;
    tb::Handle<tb::EventSystem> eventSystem;
    std::unique_ptr<tb::PointerEventData> pointerEventData;
  };
  static constexpr tb::StateField<&Cached::camera> _camera{};
  static constexpr tb::StateField<&Cached::raycastResults> tempRaycastResults{};
  static constexpr tb::StateField<&Cached::eventSystem> tempEventSystem{};
  static constexpr tb::StateField<&Cached::pointerEventData> tempPointerEventData{};
};
