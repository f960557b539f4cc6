/*
 * Keeps a screen-space root canvas's rectangle matched to the screen, its scaler and its camera.
 * Update asks Stale whether an input differs from the applied_ copies; Refresh then writes the
 * rectangle, marks the layout dirty where needed and records new copies. Scale, pixel space, event
 * camera and sorting order are answered by climbing to the canvas above.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/InstanceList.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace tb {

REGISTER_COMPONENT(Canvas);

Canvas::Canvas() {
  // Reaches the canvases enrolled so far; this one starts with stale_ set by its initialiser.
  MarkAllStale();
  InstanceList<Canvas>::Enrol(this);
}

void Canvas::OnDestroy() { MarkAllStale(); }

void Canvas::MarkAllStale() {
  for (Canvas* c : InstanceList<Canvas>::Live()) c->stale_ = true;
}

void Canvas::Describe(Fields<Canvas>& f) {
  f.Add("renderMode", &Canvas::renderMode)
      .Add("worldCamera", &Canvas::worldCamera)
      .Add("planeDistance", &Canvas::planeDistance)
      .Add("sortingOrder", &Canvas::sortingOrder)
      .Add("overrideSorting", &Canvas::overrideSorting);
}

namespace {
// Starts at the parent object so that the canvas does not find itself. Null, also without an
// object or a parent, means it is a root.
const Canvas* ParentCanvas(const Canvas& c) {
  const SceneObject* o = c.object();
  return o && o->parent() ? o->parent()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (const Canvas* p = ParentCanvas(*c)) c = const_cast<Canvas*>(p);
  return c;
}

float Canvas::scaleFactor() const {
  if (const Canvas* p = ParentCanvas(*this)) return p->scaleFactor();
  return RootScale();
}

// Only a scaler on the canvas's own object counts; a missing or disabled one gives 1.
float Canvas::RootScale() const {
  if (renderMode == RenderMode::WorldSpace || !Engine::HasCurrent()) return 1;
  const CanvasScaler* s = object() ? object()->GetComponent<CanvasScaler>() : nullptr;
  const Engine& e = Engine::Current();
  return s && s->enabled() ? s->ScaleFor(e.screenWidth(), e.screenHeight()) : 1.0f;
}

Vec2 Canvas::size() const {
  const auto* rt = ComponentCasts::Cast<RectTransform>(transform());
  return rt ? rt->rect().size() : Vec2(0);
}

bool Canvas::isPixelSpace() const {
  if (const Canvas* p = ParentCanvas(*this)) return p->isPixelSpace();
  return renderMode == RenderMode::ScreenSpaceOverlay ||
         (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera.Get());
}

// A world canvas with no worldCamera answers null as well, so null alone does not prove pixel
// space.
Camera* Canvas::eventCamera() const {
  if (const Canvas* p = ParentCanvas(*this)) return p->eventCamera();
  if (isPixelSpace()) return nullptr;
  return worldCamera.Get();
}

// The climb ends at the first canvas with overrideSorting, or at the root. Under a root of order
// 5, a nested canvas of order 20 answers 5, or 20 with the override.
int Canvas::effectiveSortingOrder() const {
  const Canvas* p = ParentCanvas(*this);
  return p && !overrideSorting ? p->effectiveSortingOrder() : sortingOrder;
}

bool Canvas::DrivesTransform() const {
  return enabled() && renderMode != RenderMode::WorldSpace && isRootCanvas() && Engine::HasCurrent();
}

// Needs a current engine, which DrivesTransform() checks, so ask that first.
Mat4 Canvas::WorldMatrix() const {
  const Engine& e = Engine::Current();
  const float s = scaleFactor();
  const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (!cam) {
    // At 1920 x 1080 the centre is (960, 540, 0).
    const Vec3 centre(static_cast<float>(e.screenWidth()) * 0.5f, static_cast<float>(e.screenHeight()) * 0.5f, 0);
    return glm::scale(glm::translate(Mat4(1), centre), Vec3(s));
  }
  // Facing the camera at planeDistance, one canvas unit covering s pixels.
  const Transform* ct = cam->transform();
  // Kept between the clip planes, or the camera would cut the canvas away.
  const float d = std::clamp(planeDistance, cam->nearClipPlane, cam->farClipPlane);
  const float view_height =
      cam->orthographic ? 2 * cam->orthographicSize : 2 * d * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
  // World units per canvas unit. With a 90 degree field of view and d = 100 the view is 200 high;
  // on a 1000 pixel high screen at scale 2 this gives 2 * 200 / 1000 = 0.4, so the canvas's 500
  // units fill the 200.
  const float unit = s * view_height / static_cast<float>(e.screenHeight());
  const Mat4 m = glm::translate(Mat4(1), ct->position() + ct->forward() * d) * glm::mat4_cast(ct->rotation());
  return glm::scale(m, Vec3(unit));
}

void Canvas::Update() {
  const auto* rt = ComponentCasts::Cast<RectTransform>(transform());
  if (rt && Stale(*rt)) Refresh();
}

bool Canvas::Stale(const RectTransform& rt) const {
  const Engine& e = Engine::Current();
  // A camera canvas follows its camera, which may move every frame.
  if (stale_ || e.config().full_work || renderMode == RenderMode::ScreenSpaceCamera) return true;
  // Its own rectangle or any above it changed, or it moved in the tree.
  if (rt.changeCount() != applied_changes_) return true;
  if (renderMode != applied_mode_ || e.screenWidth() != applied_width_ || e.screenHeight() != applied_height_)
    return true;
  // The scaler's fields are plain: read again. A nested canvas takes its
  // root's scale, whose own refresh re-lays the tree below it.
  return applied_root_ && RootScale() != applied_scale_;
}

void Canvas::Refresh() {
  auto* rt = ComponentCasts::Cast<RectTransform>(transform());
  // Leaves stale_ set, so a refresh that could not run is still due.
  if (!rt || !Engine::HasCurrent()) return;
  ++refreshes_;
  const bool drive = DrivesTransform();
  const Engine& e = Engine::Current();
  const int w = e.screenWidth(), h = e.screenHeight();
  const float s = scaleFactor();
  if (drive) {
    // Written out so that readers of the rectangle see the canvas's size.
    const Vec2 size(static_cast<float>(w) / s, static_cast<float>(h) / s);
    if (rt->anchorMin() != Vec2(0)) rt->set_anchorMin(Vec2(0));
    if (rt->anchorMax() != Vec2(0)) rt->set_anchorMax(Vec2(0));
    if (rt->pivot() != Vec2(0.5f)) rt->set_pivot(Vec2(0.5f));
    // A 1920 x 1080 screen at scale 2 gives 960 x 540 units.
    if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
    // Pose values kept in step with the matrix for readers of rotation and scale.
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const Mat4 m = WorldMatrix();
    // The matrix scales all axes alike and rotation keeps lengths, so its first column's length
    // serves for all three.
    const Vec3 scale(glm::length(Vec3(m[0])));
    if (rt->localScale() != scale) rt->set_localScale(scale);
    if (cam)
      rt->set_rotation(cam->transform()->rotation());
    else if (rt->localRotation() != Quat(1, 0, 0, 0))
      rt->set_localRotation(Quat(1, 0, 0, 0));
  }
  // A camera canvas follows its camera, which may move every frame.
  const bool follows = drive && renderMode == RenderMode::ScreenSpaceCamera && worldCamera.Get();
  // Must compare before the applied_ values are overwritten below. They start with a width and
  // height of 0, so the first refresh on a real screen lays out the tree.
  if (follows || drive != applied_drive_ || renderMode != applied_mode_ || w != applied_width_ ||
      h != applied_height_ || s != applied_scale_)
    rt->MarkLayoutDirty();
  applied_drive_ = drive;
  applied_mode_ = renderMode;
  applied_width_ = w;
  applied_height_ = h;
  applied_scale_ = s;
  applied_root_ = isRootCanvas();
  // Read so that the next change of the pose counts anew.
  rt->localToWorldMatrix();
  // Taken last, since the writes above may raise the count themselves; read earlier, it would make
  // the next Update take them for an outside change.
  applied_changes_ = rt->changeCount();
  stale_ = false;
}

void Canvas::OnDisable() {
  // A disabled canvas no longer places its rectangle.
  if (auto* rt = ComponentCasts::Cast<RectTransform>(transform())) rt->MarkLayoutDirty();
  // Makes the Refresh on re-enabling see a change and lay out again, even if screen and scale
  // stayed the same.
  applied_drive_ = false;
}

// Skips the Stale test, so refreshCount() can rise on canvases where nothing changed.
void Canvas::ForceUpdateCanvases() {
  if (!Engine::HasCurrent()) return;
  for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>(true))
    if (c->object()->live()) c->Refresh();
}

}  // namespace tb
