#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tb {
namespace {

Engine* g_current = nullptr;

bool ByPriority(const Component* a, const Component* b) {
  if (a->componentType().priority != b->componentType().priority)
    return a->componentType().priority < b->componentType().priority;
  return false;
}

// Pre-order list of the subtree, optionally only objects active in hierarchy.
void Collect(SceneObject* o, std::vector<SceneObject*>& out) {
  out.push_back(o);
  for (const auto& c : o->children()) Collect(c.get(), out);
}

void ReportException(const Component* c, const char* hook) { LogCurrentException(c->DebugName() + "." + hook); }

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = g_current;
  previous_scheduler_ = Scheduler::current;
  g_current = this;
  Scheduler::current = &scheduler_;
  resources_.SetRoot(config_.content_dir.empty() ? Resources::DefaultRoot() : config_.content_dir);
}

Engine::~Engine() {
  scheduler_.StopEverything();
  while (!roots_.empty()) {
    SceneObject* r = roots_.back().get();
    DestroyObjectNow(r);
  }
  systems_by_type_.clear();
  systems_.clear();
  resources_.Clear();
  FreeGraveyard();
  if (g_current == this) g_current = previous_;
  if (Scheduler::current == &scheduler_) Scheduler::current = previous_scheduler_;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetScreenSize(int width, int height) {
  config_.screen_width = std::max(1, width);
  config_.screen_height = std::max(1, height);
}

// ---- Frame ----

void Engine::Step(double unscaled_delta) {
  if (unscaled_delta < 0) unscaled_delta = 0;
  ++time_.frame;
  if (!pending_scene_.empty()) {
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    LoadSceneNow(name);
  }
  const float scale = time_.Scale();
  time_.unscaled_delta = static_cast<float>(unscaled_delta);
  time_.delta = static_cast<float>(unscaled_delta * scale);
  time_.unscaled_time += unscaled_delta;
  time_.time += unscaled_delta * scale;

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input();  // a hook may add a system
  MergePending();
  RunStarts();
  MergePending();

  fixed_accumulator_ += unscaled_delta * scale;
  int steps = 0;
  while (fixed_accumulator_ + 1e-9 >= time_.fixed_delta && steps < 8) {
    fixed_accumulator_ -= time_.fixed_delta;
    ++steps;
    time_.in_fixed_step = true;
    RunUpdaters(fixed_updaters_, &Component::FixedUpdate, "FixedUpdate");
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
    time_.in_fixed_step = false;
  }
  if (steps == 8) fixed_accumulator_ = 0;  // a long frame drops the backlog instead of spiralling

  RunUpdaters(updaters_, &Component::Update, "Update");

  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) Guarded("posted action", fn);

  scheduler_.RunTimed();
  RunDelayedCalls();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tweens();
  RunUpdaters(late_updaters_, &Component::LateUpdate, "LateUpdate");
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Present();
  scheduler_.RunEndOfFrame();
  RunDeferredDestroys();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
  FreeGraveyard();
}

void Engine::RunUpdaters(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
  // Index loop: the list only grows between frames, never during this pass.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->runnable_) continue;
    try {
      (c->*hook)();
    } catch (...) {
      ReportException(c, name);
    }
  }
}

void Engine::MergePending() {
  if (pending_updaters_.empty()) return;
  std::vector<Component*> pending;
  pending.swap(pending_updaters_);
  auto merge = [&](std::vector<Component*>& list, bool ComponentType::*flag) {
    const std::size_t old = list.size();
    for (Component* c : pending)
      if (c->alive() && c->componentType().*flag) list.push_back(c);
    if (list.size() == old) return;
    std::stable_sort(list.begin() + old, list.end(), ByPriority);
    std::inplace_merge(list.begin(), list.begin() + old, list.end(), ByPriority);
  };
  merge(updaters_, &ComponentType::update);
  merge(late_updaters_, &ComponentType::late_update);
  merge(fixed_updaters_, &ComponentType::fixed_update);
}

void Engine::RunStarts() {
  std::vector<Component*> pending;
  pending.swap(pending_start_);
  for (Component* c : pending) {
    if (!c->alive() || c->started_) continue;
    if (c->awoken_ && c->enabled_ && c->object_->active_in_hierarchy_) {
      c->started_ = true;
      Refresh(c);
      CallHook(c, &Component::Start, "Start");
    } else {
      pending_start_.push_back(c);
    }
  }
}

void Engine::CallHook(Component* c, void (Component::*hook)(), const char* name) {
  try {
    (c->*hook)();
  } catch (...) {
    ReportException(c, name);
  }
}

void Engine::Invoke(double delay, Callback<> fn, bool unscaled) {
  const double now = unscaled ? time_.unscaled_time : time_.time;
  delayed_.push_back({now + std::max(0.0, delay), time_.frame, unscaled, std::move(fn)});
}

void Engine::RunDelayedCalls() {
  if (delayed_.empty()) return;
  std::vector<DelayedCall> calls;
  calls.swap(delayed_);
  for (DelayedCall& d : calls) {
    const double now = d.unscaled ? time_.unscaled_time : time_.time;
    if (time_.frame > d.since_frame && now >= d.due)
      d.fn();
    else
      delayed_.push_back(std::move(d));
  }
}

void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(fn));
}

// ---- Lifecycle ----

void Engine::OnAttached(Component* c) {
  c->order_ = next_order_++;
  pending_updaters_.push_back(c);
  pending_start_.push_back(c);
  if (!c->object_->active_in_hierarchy_) return;
  std::vector<Component*> one{c};
  RunAwakeAndEnable(one);
}

void Engine::RunAwakeAndEnable(std::vector<Component*>& list) {
  std::stable_sort(list.begin(), list.end(), ByPriority);
  for (Component* c : list) {
    SceneObject* o = c->object_;
    // Destroying an object inside its Awake stops the Awakes still to come.
    if (!c->alive() || !o->alive() || o->destroy_queued_ || !o->active_in_hierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      CallHook(c, &Component::Awake, "Awake");
    }
    if (c->alive() && c->enabled_ && !c->on_ && o->active_in_hierarchy_ && !o->destroy_queued_) {
      c->on_ = true;
      CallHook(c, &Component::OnEnable, "OnEnable");
    }
  }
}

void Engine::OnActiveChanged(SceneObject* o) {
  const bool parent_active = o->parent_ ? o->parent_->active_in_hierarchy_ : true;
  const bool now = o->live_ && o->alive() && o->active_self_ && parent_active;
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
    if (!o->active_self_ || o->active_in_hierarchy_) continue;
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
  for (SceneObject* o : changed) {
    scheduler_.StopAllOn(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->alive() && c->on_) {
        c->on_ = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
      }
    }
  }
}

void Engine::Refresh(Component* c) {
  c->runnable_ = c->alive() && c->started_ && c->enabled_ && c->object_->active_in_hierarchy_;
}

void Engine::OnEnabledChanged(Component* c) {
  Refresh(c);
  SceneObject* o = c->object_;
  if (!o->active_in_hierarchy_ || !c->awoken_) return;
  if (c->enabled_ && !c->on_) {
    c->on_ = true;
    CallHook(c, &Component::OnEnable, "OnEnable");
  } else if (!c->enabled_ && c->on_) {
    c->on_ = false;
    CallHook(c, &Component::OnDisable, "OnDisable");
  }
}

// ---- Roots ----

void Engine::AddRoot(std::unique_ptr<SceneObject> root) {
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Engine::TakeRoot(SceneObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& r : roots_) {
    std::vector<SceneObject*> all;
    Collect(r.get(), all);
    for (SceneObject* o : all)
      if (o->alive() && o->active_in_hierarchy_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

SceneObject* Engine::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (!r->alive() || r->name() != first) continue;
    SceneObject* o = slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    if (o && o->active_in_hierarchy_) return o;
  }
  return nullptr;
}

// ---- Destroy ----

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
  if (!root->alive()) return;
  root->destroy_queued_ = true;
  if (root->live_ && root->active_in_hierarchy_) Deactivate(root);
  std::vector<SceneObject*> objects;
  Collect(root, objects);
  for (SceneObject* o : objects) {
    o->destroy_queued_ = true;
    scheduler_.StopAllOn(o);
  }
  if (root->live_)
    for (SceneObject* o : objects)
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->alive() && c->awoken_) CallHook(c, &Component::OnDestroy, "OnDestroy");
      }
  // Handles read null from here on.
  for (SceneObject* o : objects) {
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

void Engine::DestroyComponentNow(Component* c) {
  if (!c->alive()) return;
  SceneObject* o = c->object_;
  if (c == o->transform_) {
    LogError("a transform cannot be destroyed: destroy its object (" + o->name() + ")");
    return;
  }
  c->destroy_queued_ = true;
  scheduler_.StopAll(c);
  if (o->live_ && c->on_) {
    c->on_ = false;
    CallHook(c, &Component::OnDisable, "OnDisable");
  }
  if (o->live_ && c->awoken_) CallHook(c, &Component::OnDestroy, "OnDestroy");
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

// ---- Instantiate ----

SceneObject* Engine::Instantiate(const SceneObject& source, SceneObject* parent, bool world_position_stays) {
  return InstantiateTrees({&source}, parent, world_position_stays, true, nullptr);
}

SceneObject* Engine::Instantiate(std::string_view template_path, SceneObject* parent) {
  SceneObject* t = resources_.Load(template_path);
  return t ? Instantiate(*t, parent) : nullptr;
}

bool Engine::LoadSceneNow(const std::string& name) {
  const std::vector<SceneObject*>* scene = resources_.LoadScene(name);
  if (!scene) {
    LogError("scene not found or broken: " + name);
    return false;
  }
  std::vector<SceneObject*> old;
  for (const auto& r : roots_)
    if (!r->survives_load_) old.push_back(r.get());
  for (SceneObject* r : old) DestroyObjectNow(r);
  scene_name_ = name;
  std::vector<const SceneObject*> sources(scene->begin(), scene->end());
  InstantiateTrees(sources, nullptr, false, false, nullptr);
  return true;
}

SceneObject* Engine::InstantiateTrees(const std::vector<const SceneObject*>& sources, SceneObject* parent,
                                      bool world_position_stays, bool clone_suffix, std::vector<SceneObject*>* out) {
  if (parent && (!parent->alive() || !parent->live_)) parent = nullptr;
  CloneMap map;
  SceneObject::ClonePairs pairs;
  std::vector<std::unique_ptr<SceneObject>> clones;
  for (const SceneObject* s : sources) clones.push_back(SceneObject::CloneStructure(*s, map, pairs));
  SceneObject::CopyFields(pairs, map);
  std::vector<SceneObject*> made;
  for (std::size_t i = 0; i < clones.size(); ++i) {
    SceneObject* raw = clones[i].get();
    if (clone_suffix) raw->set_name(raw->name() + "(Clone)");
    std::vector<SceneObject*> all;
    Collect(raw, all);
    for (SceneObject* o : all) o->live_ = true;
    const Vec3 world_pos = sources[i]->transform_->position();
    const Quat world_rot = sources[i]->transform_->rotation();
    raw->parent_ = parent;
    if (parent)
      parent->children_.push_back(std::move(clones[i]));
    else
      AddRoot(std::move(clones[i]));
    raw->InvalidateTransforms();
    if (world_position_stays) raw->transform_->SetPositionAndRotation(world_pos, world_rot);
    made.push_back(raw);
  }
  // Register in tree order; Awake and OnEnable for the active part.
  for (SceneObject* raw : made) {
    std::vector<SceneObject*> all;
    Collect(raw, all);
    for (SceneObject* o : all)
      for (const auto& c : o->components_) {
        c->order_ = next_order_++;
        pending_updaters_.push_back(c.get());
        pending_start_.push_back(c.get());
      }
  }
  for (SceneObject* raw : made) OnActiveChanged(raw);
  if (out) *out = made;
  return made.empty() ? nullptr : made.front();
}

// ---- App notifications ----

void Engine::ForEachLive(const char* hook, const std::function<void(Component*)>& fn) {
  std::vector<Handle<Component>> all;
  for (const auto& r : roots_) {
    std::vector<SceneObject*> objs;
    Collect(r.get(), objs);
    for (SceneObject* o : objs)
      if (o->active_in_hierarchy_)  // no callback reaches an inactive object
        for (const auto& c : o->components_)
          if (c->alive() && c->awoken_) all.emplace_back(c.get());
  }
  for (Handle<Component> h : all)
    if (Component* c = h.Get()) {
      try {
        fn(c);
      } catch (...) {
        ReportException(c, hook);
      }
    }
}

void Engine::NotifyPause(bool paused) {
  ForEachLive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
  ForEachLive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
  if (quit_) return;
  quit_ = true;
  ForEachLive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace tb
