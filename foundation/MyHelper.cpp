/*
 * Converts points between world, screen and canvas space, finds the interface objects under a
 * point, and offers small geometry, mesh and naming helpers. The conversions that need a camera
 * take it from GetCamera and have a fixed answer for when there is none. The PointOverGui tests
 * rest on RaycastGui, which refills one shared result list, so its returned reference must be read
 * before the next raycast.
 */
#include "foundation/MyHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

tb::Vec2 ScreenSize() {
  const tb::Engine& engine = tb::Engine::Current();
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

const tb::RectTransform* RectOf(const tb::Component* c) {
  return c ? dynamic_cast<const tb::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

// Looks up the main camera again only when the cached one is gone or disabled. The handle lets a
// destroyed camera read as null instead of dangling. The result can still be null, so callers
// check it.
tb::Camera* MyHelper::GetCamera() {
  tb::Handle<tb::Camera>& cached = _camera;
  tb::Camera* camera = cached.Get();
  if (!camera || !camera->isActiveAndEnabled()) {
    camera = tb::Camera::main();
    cached = camera;
  }
  return camera;
}

tb::Vec3 MyHelper::WorldToScreenPoint(const tb::Vec3& world) {
  const tb::Camera* camera = GetCamera();
  return camera ? camera->WorldToScreenPoint(world) : tb::Vec3(0.0f);
}

tb::Vec3 MyHelper::WorldToCanvasPoint(const tb::Vec3& world, const tb::Transform* guiObject) {
  return ScreenToCanvasPoint(WorldToScreenPoint(world), guiObject);
}

tb::Vec3 MyHelper::CanvasToWorldPoint(const tb::RectTransform* uiElement, const tb::Vec3& basePositionInWorld) {
  const tb::Camera* camera = GetCamera();
  if (!camera || !uiElement) return tb::Vec3(0.0f);
  const auto corners = uiElement->worldCorners();
  // Corners 0 and 2 are diagonal opposites, so their mean is the element's centre whatever its
  // pivot.
  const tb::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  const tb::Vec3 screen = CanvasToScreenPoint(centre, uiElement);
  // A screen point alone fixes only a line of sight; the base position supplies the depth, so the
  // result lies as far into the view as that position does.
  const float depth = camera->WorldToScreenPoint(basePositionInWorld).z;
  return camera->ScreenToWorldPoint(tb::Vec3(screen.x, screen.y, depth));
}

tb::Vec3 MyHelper::GetWorldPositionFromCamera(const tb::Vec2& screen, float distanceFromCamera) {
  const tb::Camera* camera = GetCamera();
  return camera ? camera->ScreenToWorldPoint(tb::Vec3(screen, distanceFromCamera)) : tb::Vec3(0.0f);
}

// Moves the point 0.65 of the ray's direction back towards the viewer: with a ray of (0, 0, 1), z
// = 5 becomes 4.35. Without a camera the point comes back unchanged.
tb::Vec3 MyHelper::GetSmallSuccessEffectPosition(const tb::Vec3& position) {
  const tb::Camera* camera = GetCamera();
  if (!camera) return position;
  const tb::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(position));
  return position - 0.65f * ray.direction;
}

// Forward and Backward follow the view ray through the point. The other four shift its screen
// position by 100 pixels, keep its depth in z, and turn the shifted point back into world space;
// normalising the difference removes the effect of the 100.
tb::Vec3 MyHelper::GetDirectionFromPositionByCamera(const tb::Vec3& posInWorld, MyDirection direction) {
  const tb::Camera* camera = GetCamera();
  if (!camera) return tb::Vec3(0.0f);
  tb::Vec3 screen = camera->WorldToScreenPoint(posInWorld);
  switch (direction) {
    case MyDirection::Forward:
      return camera->ScreenPointToRay(screen).direction;
    case MyDirection::Backward:
      return -camera->ScreenPointToRay(screen).direction;
    case MyDirection::Left:
      screen.x -= 100.0f;
      break;
    case MyDirection::Right:
      screen.x += 100.0f;
      break;
    case MyDirection::Top:
      screen.y += 100.0f;
      break;
    case MyDirection::Bottom:
      screen.y -= 100.0f;
      break;
  }
  return tb::Normalized(camera->ScreenToWorldPoint(screen) - posInWorld);
}

tb::Vec3 MyHelper::ScreenToCanvasPoint(const tb::Vec3& screen, const tb::Transform* guiObject) {
  const tb::Canvas* canvas = FindCanvasOf(guiObject);
  if (!canvas) return tb::Vec3(0.0f);
  const tb::Vec2 size = GetCanvasSize(canvas);
  const tb::Vec2 pixels = ScreenSize();
  // On a screen 1000 pixels wide with a canvas 500 wide, x = 200 gives 100. The depth in z passes
  // through unscaled.
  return {screen.x * size.x / pixels.x, screen.y * size.y / pixels.y, screen.z};
}

tb::Vec3 MyHelper::CanvasToScreenPoint(const tb::Vec3& canvasPointInWorld, const tb::Transform* rectTransform) {
  const tb::Vec2 pixels = ScreenSize();
  tb::Vec2 reference = pixels;
  if (const tb::RectTransform* rect = RectOf(FindCanvasOf(rectTransform))) {
    // The input is in world units, so the canvas's scale counts here: a width of 1000 at scale 0.5
    // gives a reference of 500, and on a 1000 pixel screen x = 100 becomes 200. With no canvas the
    // ratio is 1.
    reference = rect->sizeDelta() * tb::Vec2(rect->localScale());
    // A canvas without area cannot scale anything: treat it as the screen.
    if (reference.x == 0.0f || reference.y == 0.0f) reference = pixels;
  }
  return {canvasPointInWorld.x * pixels.x / reference.x, canvasPointInWorld.y * pixels.y / reference.y,
          canvasPointInWorld.z};
}

tb::Canvas* MyHelper::FindCanvasOf(const tb::Transform* t) {
  return t ? t->object()->GetComponentInParent<tb::Canvas>() : nullptr;
}

tb::Vec2 MyHelper::GetCanvasSize(const tb::Canvas* canvas) {
  const tb::RectTransform* rect = RectOf(canvas);
  return rect ? rect->sizeDelta() : tb::Vec2(0.0f);
}

// Projects the point onto the infinite line, not just the stretch between the ends: for start (0,
// 0, 0), end (2, 0, 0) and point (3, 4, 0), the length 5 times the cosine 0.6 gives (3, 0, 0).
// Equal ends have no direction, so start is returned.
tb::Vec3 MyHelper::GetClosestOnLineFromPoint(const tb::Vec3& start, const tb::Vec3& end, const tb::Vec3& point) {
  if (tb::Distance(start, end) <= 0.0f) return start;
  const tb::Vec3 d = end - start;
  const tb::Vec3 v = point - start;
  const float lengths = tb::Magnitude(d) * tb::Magnitude(v);
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. A point at
  // start has length 0 and would otherwise divide by zero.
  const float angle = lengths < 1e-15f ? 0.0f : std::acos(std::clamp(tb::Dot(d, v) / lengths, -1.0f, 1.0f));
  return start + (tb::Magnitude(v) * std::cos(angle)) * tb::Normalized(d);
}

const std::vector<tb::RaycastResult>& MyHelper::RaycastGui(const tb::Vec2& screen, int layerMask) {
  std::vector<tb::RaycastResult>& results = tempRaycastResults;
  tb::Handle<tb::EventSystem>& eventSystem = tempEventSystem;
  std::unique_ptr<tb::PointerEventData>& pointerEventData = tempPointerEventData;
  results.clear();
  tb::EventSystem* current = tb::EventSystem::current();
  if (!current) return results;
  if (current != eventSystem.Get()) {
    eventSystem = current;
    if (pointerEventData)
      pointerEventData->Reset();
    else
      pointerEventData = std::make_unique<tb::PointerEventData>(current);
  }
  pointerEventData->position = screen;
  current->RaycastAll(*pointerEventData, results);
  // Keeps hits whose layer bit is set in the mask: layer 5 needs bit value 32. The range test
  // comes before the shift, which is undefined for a negative count. Hits without an object get
  // layer -1 and drop out, so the tests below may dereference r.object().
  std::erase_if(results, [layerMask](const tb::RaycastResult& r) {
    const tb::SceneObject* o = r.object();
    const int layer = o ? o->layer() : -1;
    return layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0;
  });
  return results;
}

bool MyHelper::PointOverGui(const tb::Vec2& screen) { return !RaycastGui(screen).empty(); }

// The target may be anywhere among the hits, not just on top. A null target gives false, as each
// remaining hit has an object.
bool MyHelper::PointOverGui(const tb::Vec2& screen, const tb::SceneObject* targetGui) {
  const auto& hits = RaycastGui(screen);
  return std::any_of(hits.begin(), hits.end(), [targetGui](const auto& r) { return r.object() == targetGui; });
}

bool MyHelper::PointOverGuiExclude(const tb::Vec2& screen, std::string_view ignoreTag) {
  if (ignoreTag.empty()) return PointOverGui(screen);
  const auto& hits = RaycastGui(screen);
  return std::any_of(hits.begin(), hits.end(),
                     [ignoreTag](const auto& r) { return !r.object()->CompareTag(ignoreTag); });
}

bool MyHelper::PointOverGuiExclude(const tb::Vec2& screen, const tb::SceneObject* exclude) {
  if (!exclude) return PointOverGui(screen);
  const auto& hits = RaycastGui(screen);
  return std::any_of(hits.begin(), hits.end(), [exclude](const auto& r) { return r.object() != exclude; });
}

bool MyHelper::PointOverGuiExclude(const tb::Vec2& screen, std::span<tb::SceneObject* const> exclude) {
  if (exclude.empty()) return PointOverGui(screen);
  return std::any_of(exclude.begin(), exclude.end(),
                     [&screen](const tb::SceneObject* o) { return PointOverGuiExclude(screen, o); });
}

bool MyHelper::IsValidMouseInput(const tb::Vec3& position) {
  const tb::Vec2 pixels = ScreenSize();
  return position.x >= 0.0f && position.x <= pixels.x + 100.0f && position.y >= 0.0f && position.y < pixels.y + 100.0f;
}

std::string MyHelper::NameWithRoot(const tb::Transform* obj) {
  if (!obj) return "[Invalid Object]";
  std::string path;
  for (const tb::SceneObject* o = obj->object(); o; o = o->parent()) {
    // The placeholder keeps path from staying empty after an unnamed object, so the next parent
    // still adds its slash. Walking upwards and prepending puts the root first, as in
    // "Root/Panel/Button".
    const std::string name = o->name().empty() ? "[No Name]" : o->name();
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

// Gives the local scale that yields myScale under such a parent: 2 under 4 is 0.5. No axis of
// parentScale may be zero.
tb::Vec3 MyHelper::TranslateScaleAgainst(const tb::Vec3& myScale, const tb::Vec3& parentScale) {
  return myScale / parentScale;
}

void MyHelper::CalculateMeshBounds(const tb::Mesh* mesh, tb::Vec3& meshMin, tb::Vec3& meshMax, tb::Vec3& meshSize) {
  meshMin = meshMax = meshSize = tb::Vec3(0.0f);
  if (!mesh || mesh->vertices().empty()) return;
  // Starting from a real vertex, not from zero, keeps the origin out of the box: x values 2 and 5
  // give a size of 3, not 5.
  meshMin = meshMax = mesh->vertices().front();
  for (const tb::Vec3& v : mesh->vertices()) {
    meshMin = glm::min(meshMin, v);
    meshMax = glm::max(meshMax, v);
  }
  meshSize = meshMax - meshMin;
}

// Shifts the vertices so that the object's origin sits elsewhere in the mesh. Pivot x and y count
// in half extents from the centre: for x from 0 to 4, pivot 0 gives -2 to 2 and pivot 1 gives 0 to
// 4. Depth is centred, and pivot.z is not read. The shared mesh itself changes, so other objects
// using it see the new vertices.
bool MyHelper::ChangeMeshPivot(tb::Transform* meshObject, const tb::Vec3& pivot) {
  tb::MeshFilter* filter = meshObject ? meshObject->object()->GetComponent<tb::MeshFilter>() : nullptr;
  tb::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh || mesh->vertices().empty()) return false;
  tb::Transform* t = filter->transform();
  const tb::Vec3 p = t->position();
  const tb::Vec3 s = t->localScale();
  tb::Vec3 min, max, size;
  CalculateMeshBounds(mesh, min, max, size);
  // Each axis by its own half extent: x by the width, y by the height.
  const tb::Vec3 o(pivot.x * (size.x / 2.0f) - (min.x + max.x) / 2.0f,
                   pivot.y * (size.y / 2.0f) - (min.y + max.y) / 2.0f, -(min.z + max.z) / 2.0f);
  std::vector<tb::Vec3> vertices = mesh->vertices();
  for (tb::Vec3& v : vertices) v += o;
  mesh->set_vertices(std::move(vertices));
  // Moves the object against the vertex shift to hold the mesh in place when it is unrotated under
  // an unscaled parent: a shift of -2 at scale 3 moves it by +6.
  t->set_position(p - s * o);
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  mesh->RecalculateTangents();
  return true;
}

// Gives the share of a remaining distance to cover in the elapsed time, 1 - e^(-dampening *
// elapsed): 5 over 0.1 gives about 0.39. Splitting the time into smaller steps leaves the same
// remainder. A dampening of 0 gives 0, a negative one the full step.
float MyHelper::DampenFactor(float dampening, float elapsed) {
  if (dampening < 0.0f) return 1.0f;
  const float a = std::pow(2.7182817f, -(dampening * elapsed));
  return tb::Clamp(1.0f - a, 0.0f, 1.0f);
}
