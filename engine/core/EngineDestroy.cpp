// Destroys: deferred to the end of the frame, or immediate. An object's
// destroy walk runs OnDisable, then OnDestroy, over its whole subtree; the
// tree is marked dying first, so callbacks can neither re-parent nor
// reactivate parts of it, and whatever they made under it goes with it.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace tb {

void Engine::Destroy(Object* object, double delay) {
  if (!object || !object->alive()) return;
  if (delay > 0) {
    Handle<Object> h(object);
    Invoke(delay, [this, h] { Destroy(h.Get()); });
    return;
  }
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    if (o->destroy_queued_) return;
    o->destroy_queued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroy_queued_) return;
    c->destroy_queued_ = true;
  }
  destroy_queue_.push_back(Handle<Object>(object));
}

void Engine::RunDeferredDestroys() {
  while (!destroy_queue_.empty()) {
    std::vector<Handle<Object>> queue;
    queue.swap(destroy_queue_);
    for (Handle<Object> h : queue) DestroyImmediate(h.Get());
  }
}

void Engine::DestroyImmediate(Object* object) {
  if (!object || !object->alive()) return;
  if (auto* o = dynamic_cast<SceneObject*>(object))
    DestroyObjectNow(o);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(c);
}

void Engine::DestroyObjectNow(SceneObject* root) {
  if (!root->alive() || root->dying_) return;  // already going, with the walk that took it
  std::vector<SceneObject*> objects;
  Collect(root, objects);
  if (std::any_of(objects.begin(), objects.end(), [](const SceneObject* o) { return o->dying_; })) {
    // A callback of a destroy walk inside this tree asks for the whole tree:
    // let that walk finish first.
    Destroy(root);
    return;
  }
  for (SceneObject* o : objects) o->dying_ = o->destroy_queued_ = true;
  if (root->live_) {
    if (root->active_in_hierarchy_) Deactivate(root);
    std::vector<Component*> components;
    for (SceneObject* o : objects)
      for (const auto& c : o->components_) components.push_back(c.get());
    for (SceneObject* o : objects) scheduler_.StopAllOn(o);
    // OnDisable missed by a walk this destroy interrupted, then OnDestroy.
    for (Component* c : components)
      if (c->alive() && c->on_) Disable(c);
    for (Component* c : components)
      if (c->alive() && c->awoken_) Destroyed(c);
  }
  // Handles read null from here on. Collected again: the callbacks may have
  // added objects or components under the tree.
  objects.clear();
  Collect(root, objects);
  for (SceneObject* o : objects) {
    scheduler_.StopAllOn(o);
    for (const auto& c : o->components_) c->Unregister();
    o->Unregister();
  }
  std::unique_ptr<SceneObject> owned;
  if (SceneObject* p = root->parent_) {
    auto& list = p->children_;
    auto it = std::find_if(list.begin(), list.end(), [root](const auto& c) { return c.get() == root; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else {
    owned = TakeRoot(root);
  }
  if (owned) {
    dead_objects_.push_back(std::move(owned));
    graveyard_dirty_ = true;
  }
}

void Engine::Destroyed(Component* c) {
  CallHook(c, &Component::OnDestroy, "OnDestroy");
  c->while_enabled_.Drop();
  c->while_alive_.Drop();
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->alive() || c->dying_) return;
  SceneObject* o = c->object_;
  if (c == o->transform_) {
    LogError("a transform cannot be destroyed: destroy its object (" + o->name() + ")");
    return;
  }
  if (o->dying_) return;  // goes with its object's walk
  c->dying_ = c->destroy_queued_ = true;
  scheduler_.StopAll(c);
  if (o->live_ && c->on_) Disable(c);
  if (o->live_ && c->awoken_) Destroyed(c);
  c->Unregister();
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    dead_components_.push_back(std::move(*it));
    list.erase(it);
    graveyard_dirty_ = true;
  }
}

void Engine::FreeGraveyard() {
  if (!graveyard_dirty_) return;
  auto dead = [](const Component* c) { return !c->alive(); };
  std::erase_if(updaters_, dead);
  std::erase_if(late_updaters_, dead);
  std::erase_if(fixed_updaters_, dead);
  std::erase_if(pending_updaters_, dead);
  std::erase_if(pending_start_, dead);
  dead_components_.clear();
  dead_objects_.clear();
  graveyard_dirty_ = false;
}

}  // namespace tb
