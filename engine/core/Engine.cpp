// The engine's set-up, device state, systems and app notifications. The
// frame loop, lifecycle walks, destroys and scene handling have files of
// their own (EngineFrame, EngineLifecycle, EngineDestroy, EngineScene).
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace tb {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = current_;
  previous_scheduler_ = Scheduler::current;
  current_ = this;
  Scheduler::current = &scheduler_;
  resources_.SetRoot(config_.content_dir.empty() ? Resources::DefaultRoot() : config_.content_dir);
  if (config_.clock_start) Clock::Follow(*config_.clock_start, [this] { return time_.unscaled_time; });
}

Engine::~Engine() {
  // Callbacks of the objects and states that go now reach this engine.
  Engine* const running = MakeCurrent();
  scheduler_.StopEverything();
  while (!roots_.empty()) {
    SceneObject* r = roots_.back().get();
    DestroyObjectNow(r);
  }
  systems_by_id_.clear();
  systems_.clear();
  resources_.Clear();
  FreeGraveyard();
  DestroyStates();
  if (running && running != this) {
    running->MakeCurrent();
  } else {
    current_ = previous_;
    Scheduler::current = previous_scheduler_;
  }
  if (config_.clock_start) Clock::Reset();
}

void Engine::NoCurrent(const CallSite& caller) {
  LogError(std::string("no engine is running, but ") + caller.function + " (" + caller.file + ":" +
           std::to_string(caller.line) + ") needs one: make a tb::Engine first");
  std::abort();
}

Engine* Engine::MakeCurrent() {
  Engine* was = current_;
  current_ = this;
  Scheduler::current = &scheduler_;
  return was;
}

// ---- Run states ----

std::size_t Engine::StateId(const std::type_info& type) {
  // Append-only: ids are never reused, and the map only grows with the types the program has.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::size_t> ids;
  std::lock_guard lock(mutex);
  return ids.try_emplace(std::type_index(type), ids.size()).first->second;
}

void* Engine::AddState(std::size_t id, void* value, void (*destroy)(void*)) {
  if (states_.size() <= id) states_.resize(id + 1);
  states_[id] = State{value, destroy};
  state_order_.push_back(id);
  return value;
}

void Engine::DestroyStates() {
  // A destructor may reach for another state (even make one): newest first, until none is left.
  while (!state_order_.empty()) {
    const std::size_t id = state_order_.back();
    state_order_.pop_back();
    State s = states_[id];
    states_[id] = {};
    s.destroy(s.value);
  }
}

void Engine::SetScreenSize(int width, int height) {
  config_.screen_width = std::max(1, width);
  config_.screen_height = std::max(1, height);
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system, SystemOrder order) {
  // After every system of the same or an earlier place.
  auto at = std::upper_bound(systems_.begin(), systems_.end(), order,
                             [](SystemOrder o, const OrderedSystem& s) { return o < s.order; });
  systems_.insert(at, OrderedSystem{order, std::move(system)});
}

bool Engine::ByPriority(const Component* a, const Component* b) {
  return a->componentType().priority < b->componentType().priority;
}

void Engine::Collect(SceneObject* root, std::vector<SceneObject*>& out) {
  // Iterative: a scene built in code may nest deeper than the stack allows.
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
}

bool Engine::QueuedForDestroy(const SceneObject* o) {
  for (; o; o = o->parent_)
    if (o->destroy_queued_) return true;
  return false;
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
  for (Handle<Component> h : all) {
    Component* c = h.Get();
    // Checked again: an earlier listener may have deactivated this one.
    if (!c || !c->object_->active_in_hierarchy_) continue;
    try {
      fn(c);
    } catch (...) {
      LogCurrentException(c->DebugName() + "." + hook);
    }
  }
}

void Engine::NotifyPause(bool paused) {
  ForEachLive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
  ForEachLive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit(int exitCode) {
  if (!quit_) exit_code_ = exitCode;
  Quit();
}

void Engine::Quit() {
  if (quit_) return;
  quit_ = true;
  ForEachLive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace tb
