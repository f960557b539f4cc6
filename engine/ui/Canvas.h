// A surface that UI elements below it are drawn on. A root canvas (no
// canvas above it) in a screen-space mode owns its rectangle: it covers the
// screen, sized screen / scale (the CanvasScaler on its object, else 1),
// pivot at the centre. On an overlay canvas (and on a camera canvas without
// a camera) world units are screen pixels: a UI element's world position is
// its screen position, whatever the canvas's own transform or parents say.
// A camera canvas sits planeDistance in front of its camera, facing it.
// World canvases are plain rectangles in the scene.
// A root canvas re-applies screen, scale and camera in its Update only when
// one of them, its rectangle or its place in the tree changed (a camera
// canvas every frame: its camera may move); EngineConfig::full_work makes it
// do so every frame.
// Draw order (and so hit order): overlay canvases over the others, then a
// higher sortingOrder, then later in the hierarchy. Nested canvases share
// their root's order unless overrideSorting.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

namespace tb {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  static constexpr int kExecutionOrder = -1001;  // before the event system and game code

  Canvas();  // enrolled, so that ray casts find the canvases without a scene walk

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;  // camera canvases; the event camera of world canvases
  float planeDistance = 100;
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Canvas units to pixels (root canvases; nested ones answer their root's).
  float scaleFactor() const;
  // The rectangle's size in canvas units.
  Vec2 size() const;
  // Draws in screen space with pixels as world units.
  bool isPixelSpace() const;
  // The camera that sees this canvas (null for pixel-space canvases).
  Camera* eventCamera() const;
  // The sorting order that applies to this canvas.
  int effectiveSortingOrder() const;

  // Applies screen size, scale and camera to every live root canvas now.
  static void ForceUpdateCanvases();
  // How often this canvas applied them (Awake, OnEnable, a frame with a change, a forced update).
  std::uint64_t refreshCount() const { return refreshes_; }

  static void Describe(Fields<Canvas>& f);

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Internal, for RectTransform: does this canvas place its rectangle, and
  // the rectangle's world matrix when it does.
  bool DrivesTransform() const;
  Mat4 WorldMatrix() const;

 private:
  void Refresh();
  // scaleFactor() of a root canvas.
  float RootScale() const;
  // Whether anything Refresh reads may differ from what it last applied.
  bool Stale(const RectTransform& rt) const;
  // A canvas came or went: every other one may have become, or stopped being, a root.
  static void MarkAllStale();

  // What was last applied; a change re-lays the tree below.
  int applied_width_ = 0, applied_height_ = 0;
  float applied_scale_ = 0;
  bool applied_drive_ = false;
  bool applied_root_ = false;
  RenderMode applied_mode_ = RenderMode::ScreenSpaceOverlay;
  std::uint64_t applied_changes_ = 0;  // the rectangle's change count after the last refresh
  bool stale_ = true;
  std::uint64_t refreshes_ = 0;
};

}  // namespace tb
