/*
 * Finds the UI under the pointer and calls the handlers there. Update copies the input position
 * into pointer_, ray-casts when a press, release or held drag needs a hit, then runs Press, Drag
 * and Release in that order; they hand state to one another through pointer_. RaycastAll gathers
 * candidates with Collect, which walks down the scene from the outermost canvases, and sorts them
 * front first. Dispatch walks upwards from the hit instead, holding objects by Handle because a
 * handler may destroy what is needed next. Enabled systems sit in a list kept by the engine, and
 * only its first live entry processes the pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/InstanceList.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace tb {

REGISTER_COMPONENT(EventSystem);

namespace {

// The enabled event systems of the running engine, in the order they were enabled.
struct EnabledEventSystems {
  std::vector<Handle<EventSystem>> list;
};
std::vector<Handle<EventSystem>>& Enabled() { return Engine::Current().state<EnabledEventSystems>().list; }

template <class I>
bool Handles(const Component& c) {
  return c.alive() && c.isActiveAndEnabled() && ComponentCasts::Cast<I>(&c) != nullptr;
}

// The first object from `o` upwards with an active handler of I.
template <class I>
SceneObject* FindHandler(SceneObject* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (Handles<I>(*c)) return o;
  return nullptr;
}

// Calls every active handler of I on `o`; false when there is none.
template <class I>
bool Execute(SceneObject* o, void (I::*method)(PointerEventData&), PointerEventData& data) {
  if (!o || !o->alive()) return false;
  // Collects handles before calling anything, because a handler may add or remove components and
  // upset a loop over the object's own list.
  std::vector<Handle<Component>> targets;
  for (const auto& c : o->components())
    if (Handles<I>(*c)) targets.emplace_back(c.get());
  for (const Handle<Component>& h : targets) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler may have turned it off
    Guarded(c->DebugName(), [&] { (ComponentCasts::Cast<I>(c)->*method)(data); });
  }
  return !targets.empty();
}

// Walks up from `o` and calls the first object's handlers; that object, or null.
template <class I>
SceneObject* ExecuteHierarchy(SceneObject* o, void (I::*method)(PointerEventData&), PointerEventData& data) {
  SceneObject* target = FindHandler<I>(o);
  // The handlers may destroy the target, so the result is read back through a handle and not from
  // the raw pointer.
  const Handle<SceneObject> keep(target);
  Execute<I>(target, method, data);
  return keep.Get();
}

struct Hit {
  RaycastResult result;
  bool pixel;
};

// Walks depth first, parents before children. `order` goes down by value, so a nested canvas
// changes it for its own subtree only; `draw` is shared by reference, so numbering runs on across
// the whole scene.
void Collect(SceneObject* o, const Canvas* root, int order, Vec2 point, int& draw, std::vector<Hit>& out) {
  if (!o->alive() || !o->activeSelf()) return;
  if (const Canvas* c = o->GetComponent<Canvas>()) {
    if (!c->enabled()) return;  // a disabled canvas shows nothing below it
    // The outermost canvas stays the root for everything below it and decides pixel space and
    // camera. A nested canvas can only replace the sorting order, and only with overrideSorting
    // set.
    if (!root) {
      root = c;
      order = c->sortingOrder;
    } else if (c->overrideSorting) {
      order = c->sortingOrder;
    }
  }
  if (root) {
    const bool pixel = root->isPixelSpace();
    Camera* camera = pixel ? nullptr : root->eventCamera();
    if (!camera && root->renderMode == Canvas::RenderMode::WorldSpace) camera = Camera::main();
    for (const auto& comp : o->components()) {
      const auto* g = ComponentCasts::Cast<Graphic>(comp.get());
      if (!g || !g->alive() || !g->enabled() || !g->raycastTarget) continue;
      if (!pixel && !camera) continue;  // nothing sees it
      // Counts targets that the point misses as well; only the relative order of the numbers
      // matters, with later ones drawn on top.
      ++draw;
      RaycastResult r;
      if (!g->Raycast(point, camera, &r.distance, &r.worldPosition)) continue;
      r.gameObject = o;
      r.graphic = const_cast<Graphic*>(g);
      r.canvas = const_cast<Canvas*>(root);
      r.sortingOrder = order;
      r.depth = draw;
      r.screenPosition = point;
      out.push_back({r, pixel});
    }
  }
  for (const auto& child : o->children()) Collect(child.get(), root, order, point, draw, out);
}

// Where a walk from the roots meets its first canvas: the objects with a
// canvas and none above, active, in scene order.
std::vector<SceneObject*> CanvasTops(const Engine& engine) {
  std::vector<std::pair<std::vector<int>, SceneObject*>> tops;
  for (const Canvas* c : InstanceList<Canvas>::Live()) {
    SceneObject* o = c->object();
    // The second test keeps an object with several canvases from being listed more than once.
    if (!o->activeInHierarchy() || o->GetComponent<Canvas>() != c) continue;
    bool nested = false;
    for (const SceneObject* p = o->parent(); p && !nested; p = p->parent()) nested = p->HasComponent<Canvas>();
    if (nested) continue;
    std::vector<int> key;  // sibling indices from the root down
    for (const SceneObject* x = o; x; x = x->parent()) {
      const auto& siblings = x->parent() ? x->parent()->children() : engine.roots();
      const auto at = std::find_if(siblings.begin(), siblings.end(), [x](const auto& s) { return s.get() == x; });
      key.push_back(static_cast<int>(at - siblings.begin()));
    }
    std::reverse(key.begin(), key.end());
    tops.emplace_back(std::move(key), o);
  }
  // Paths compare element by element, so {2, 0} comes before {2, 1} and {3}, and a parent before
  // its children. That is the order of a walk from the roots, which Collect's draw numbers depend
  // on.
  std::sort(tops.begin(), tops.end());
  std::vector<SceneObject*> out;
  for (const auto& [key, o] : tops) out.push_back(o);
  return out;
}

}  // namespace

// Uses the same fallback to the main camera as Collect, so handlers convert points with the camera
// that produced the hit.
Camera* RaycastResult::eventCamera() const {
  const Canvas* c = canvas.Get();
  if (!c) return nullptr;
  if (Camera* cam = c->eventCamera()) return cam;
  return c->renderMode == Canvas::RenderMode::WorldSpace ? Camera::main() : nullptr;
}

PointerEventData::PointerEventData(EventSystem* system) : system_(system) {}
EventSystem* PointerEventData::eventSystem() const { return system_.Get(); }

EventSystem* EventSystem::current() {
  if (!Engine::HasCurrent()) return nullptr;
  auto& list = Enabled();
  // Prunes lazily on each query. The front entry is the one enabled longest; a system that is
  // disabled and enabled again rejoins at the back.
  std::erase_if(list, [](const Handle<EventSystem>& h) { return !h || !h->isActiveAndEnabled(); });
  return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::OnEnable() {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), Handle<EventSystem>(this)) == list.end()) list.emplace_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Enabled(), Handle<EventSystem>(this));
  // A press in progress is dropped: nothing it started gets an up or click.
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results.clear();
  if (!Engine::HasCurrent()) return;
  std::vector<Hit> hits;
  int draw = 0;
  const Engine& engine = Engine::Current();
  // Both branches visit the same canvases in the same order; the second skips the parts of the
  // scene that have no canvas above them.
  if (engine.config().full_work) {
    for (const auto& root : engine.roots()) Collect(root.get(), nullptr, 0, data.position, draw, hits);
  } else {
    for (SceneObject* top : CanvasTops(engine)) Collect(top, nullptr, 0, data.position, draw, hits);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.pixel != b.pixel) return a.pixel;
    // Sorting order outranks distance: a canvas with order 5 comes ahead of a nearer one with
    // order 0.
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    if (!a.pixel && !(a.result.canvas == b.result.canvas) && a.result.distance != b.result.distance)
      return a.result.distance < b.result.distance;
    return a.result.depth > b.result.depth;
  });
  for (Hit& h : hits) {
    h.result.index = static_cast<int>(results.size());
    results.push_back(h.result);
  }
}

bool EventSystem::IsPointerOverGameObject() const {
  if (!Engine::HasCurrent()) return false;
  // Works on its own event data and scratch_, so a handler may ask this during Update without
  // disturbing pointer_ or hits_.
  PointerEventData at(const_cast<EventSystem*>(this));
  at.position = Engine::Current().System<InputSystem>().position();
  RaycastAll(at, scratch_);
  return !scratch_.empty();
}

void EventSystem::Update() {
  if (current() != this) return;  // one event system drives the pointer
  const InputSystem& in = Engine::Current().System<InputSystem>();
  pointer_.Reset();
  // Must come before the position is overwritten, or the delta would be zero in every frame.
  pointer_.delta = in.position() - pointer_.position;
  pointer_.position = in.position();
  // Only a press, a release and a held drag hand the hit to a handler.
  if (in.wentDown() || in.wentUp() || (in.held() && pointer_.pointerDrag) || Engine::Current().config().full_work) {
    RaycastAll(pointer_, hits_);
    pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  }
  if (in.wentDown()) Press();
  // On the release frame the button is no longer held: no new drag can begin, but one under way
  // still gets its last move before Release ends it.
  if (in.held() || in.wentUp()) Drag(in.held());
  if (in.wentUp()) Release();
}

void EventSystem::Press() {
  PointerEventData& p = pointer_;
  p.delta = Vec2(0);
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  p.eligibleForClick = true;
  p.dragging = false;
  // Set before the down handlers run, so a handler can clear it to make its drag start without the
  // threshold.
  p.useDragThreshold = true;
  p.clickCount = 1;
  SceneObject* hit = p.pointerCurrentRaycast.object();
  p.rawPointerPress = hit;
  SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, p);
  // Reads the hit through its handle again, since a down handler may have destroyed it.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(p.rawPointerPress.Get());
  p.pointerPress = pressed;
  p.pointerDrag = FindHandler<IDragHandler>(p.rawPointerPress.Get());
  // A press that nothing takes clears the selection; InputField::Update relies on this to drop its
  // focus.
  selected_ = pressed;
}

void EventSystem::Drag(bool held) {
  PointerEventData& p = pointer_;
  if (!p.pointerDrag) return;
  if (!p.dragging && held) {
    const Vec2 moved = p.position - p.pressPosition;
    // Compares squared lengths to avoid a root: with a threshold of 10, a move of (6, 8) gives 36
    // + 64 = 100 and starts the drag.
    if (!p.useDragThreshold || glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold) {
      Execute<IBeginDragHandler>(p.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, p);
      p.dragging = true;
    }
  }
  if (!p.dragging) return;
  // Typical for a button inside a draggable list. When one object takes both press and drag, the
  // press stays and can still end in a click.
  if (p.pointerPress && !(p.pointerPress == p.pointerDrag)) {
    Execute<IPointerUpHandler>(p.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, p);
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  if (p.delta != Vec2(0)) Execute<IDragHandler>(p.pointerDrag.Get(), &IDragHandler::OnDrag, p);
}

void EventSystem::Release() {
  PointerEventData& p = pointer_;
  // A copy of the handle. It is null after a drag cancelled the press, so OnPointerUp is not sent
  // a second time.
  const Handle<SceneObject> pressed = p.pointerPress;
  Execute<IPointerUpHandler>(pressed.Get(), &IPointerUpHandler::OnPointerUp, p);
  // The click needs the release to resolve to the pressed object: pressing one child and releasing
  // over another still counts if both lead up to the same click handler.
  SceneObject* up = FindHandler<IPointerClickHandler>(p.pointerCurrentRaycast.object());
  if (pressed && up == pressed.Get() && p.eligibleForClick)
    Execute<IPointerClickHandler>(pressed.Get(), &IPointerClickHandler::OnPointerClick, p);
  if (p.dragging) Execute<IEndDragHandler>(p.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, p);
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
  p.eligibleForClick = false;
}

}  // namespace tb
