// Lifecycle walks: Awake and OnEnable on attach and activation, OnDisable on
// deactivation, and the enabled flag. Every walk reads each object's and
// component's state again right before each callback, because a callback may
// edit the tree the walk is going through (see Engine.h).
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace tb {

void Engine::CallHook(Component* c, void (Component::*hook)(), const char* name) {
  try {
    (c->*hook)();
  } catch (...) {
    LogCurrentException(c->DebugName() + "." + name);
  }
}

void Engine::Refresh(Component* c) {
  c->runnable_ = c->alive() && c->started_ && c->on_ && c->enabled_ && c->object_->active_in_hierarchy_;
}

void Engine::Enable(Component* c) {
  c->on_ = true;
  starts_due_ = true;
  Refresh(c);
  CallHook(c, &Component::OnEnable, "OnEnable");
}

void Engine::Disable(Component* c) {
  c->on_ = false;
  Refresh(c);
  CallHook(c, &Component::OnDisable, "OnDisable");
  c->while_enabled_.Drop();
}

void Engine::OnAttached(Component* c) {
  c->order_ = next_order_++;
  pending_updaters_.push_back(c);
  pending_start_.push_back(c);
  starts_due_ = true;
  if (!c->object_->active_in_hierarchy_) return;
  std::vector<Component*> one{c};
  RunAwakeAndEnable(one);
}

void Engine::RunAwakeAndEnable(std::vector<Component*>& list) {
  std::stable_sort(list.begin(), list.end(), ByPriority);
  auto may_run = [](const Component* c) {
    const SceneObject* o = c->object_;
    // Destroying or deactivating an object inside an Awake stops the Awakes
    // and OnEnables still to come on it and below it.
    return c->alive() && o->alive() && o->active_in_hierarchy_ && !c->destroy_queued_ && !QueuedForDestroy(o);
  };
  for (Component* c : list) {
    if (!may_run(c)) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      CallHook(c, &Component::Awake, "Awake");
    }
    if (c->enabled_ && !c->on_ && may_run(c)) Enable(c);
  }
}

void Engine::OnActiveChanged(SceneObject* o) {
  const bool parent_active = o->parent_ ? o->parent_->active_in_hierarchy_ : true;
  const bool now = o->live_ && o->alive() && !o->dying_ && o->active_self_ && parent_active;
  if (now == o->active_in_hierarchy_) return;
  if (now)
    Activate(o);
  else
    Deactivate(o);
}

void Engine::Activate(SceneObject* root) {
  std::vector<SceneObject*> objects;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {  // pre-order over the objects that become active
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->active_self_ || o->active_in_hierarchy_ || o->dying_) continue;
    o->active_in_hierarchy_ = true;
    objects.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  std::vector<Component*> components;
  for (SceneObject* o : objects)
    for (const auto& c : o->components_) {
      Refresh(c.get());
      components.push_back(c.get());
    }
  RunAwakeAndEnable(components);
}

void Engine::Deactivate(SceneObject* root) {
  std::vector<SceneObject*> objects;
  Collect(root, objects);
  std::vector<SceneObject*> changed;
  for (SceneObject* o : objects)
    if (o->active_in_hierarchy_) {
      o->active_in_hierarchy_ = false;
      changed.push_back(o);
    }
  for (SceneObject* o : changed)
    for (const auto& c : o->components_) Refresh(c.get());
  std::vector<Component*> components;
  for (SceneObject* o : changed) {
    // An earlier OnDisable may have destroyed this object, or moved it under
    // an active parent, where it is active again and keeps its state.
    if (!o->alive() || o->active_in_hierarchy_) continue;
    scheduler_.StopAllOn(o);
    ++o->deactivations_;  // its delayed calls die with its routines
    components.clear();
    for (const auto& c : o->components_) components.push_back(c.get());
    for (Component* c : components)
      if (c->alive() && c->on_ && !o->active_in_hierarchy_) Disable(c);
  }
}

void Engine::OnEnabledChanged(Component* c) {
  Refresh(c);
  SceneObject* o = c->object_;
  if (!o->active_in_hierarchy_ || !c->awoken_) return;
  if (c->enabled_ && !c->on_) {
    if (!c->destroy_queued_ && !QueuedForDestroy(o)) Enable(c);
  } else if (!c->enabled_ && c->on_) {
    Disable(c);
  }
}

}  // namespace tb
