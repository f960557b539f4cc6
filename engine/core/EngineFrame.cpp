// The frame loop: one Step through the phases listed in Engine.h, the
// per-frame dispatch, starts, delayed calls and the main-thread queue.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace tb {

void Engine::Step(double unscaled_delta) {
  if (!(unscaled_delta > 0)) unscaled_delta = 0;  // NaN too
  ++time_.frame;
  if (!pending_scene_.empty()) {
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    LoadSceneNow(name);
  }
  time_.Advance(unscaled_delta);

  ForEachSystem(&EngineSystem::Input);
  MergePending();
  RunStarts();
  MergePending();
  RunFixedSteps();
  RunUpdaters<&Component::Update>(updaters_, "Update");
  RunPosted();
  scheduler_.RunTimed();
  RunDelayedCalls();
  ForEachSystem(&EngineSystem::Tweens);
  RunUpdaters<&Component::LateUpdate>(late_updaters_, "LateUpdate");
  ForEachSystem(&EngineSystem::Present);
  scheduler_.RunEndOfFrame();
  RunDeferredDestroys();
  ForEachSystem(&EngineSystem::EndOfFrame);
  FreeGraveyard();
}

void Engine::RunFixedSteps() {
  constexpr double kSlack = 1e-9;  // 0.02 s steps from 1/60 s frames must not lose one to rounding
  fixed_accumulator_ += time_.step_delta;
  int steps = 0;
  while (fixed_accumulator_ + kSlack >= time_.fixed_delta && steps < kMaxFixedSteps) {
    fixed_accumulator_ -= time_.fixed_delta;
    ++steps;
    time_.in_fixed_step = true;
    RunUpdaters<&Component::FixedUpdate>(fixed_updaters_, "FixedUpdate");
    ForEachSystem(&EngineSystem::FixedStep);
    time_.in_fixed_step = false;
  }
  // A long frame drops the backlog instead of spiralling; the part of a step
  // already accumulated is kept.
  if (fixed_accumulator_ + kSlack >= time_.fixed_delta)
    fixed_accumulator_ = std::fmod(fixed_accumulator_, time_.fixed_delta);
}

// A template on the hook, so that each phase makes a plain virtual call.
template <void (Component::*kHook)()>
void Engine::RunUpdaters(std::vector<Component*>& list, const char* name) {
  // Index loop: the list only grows between frames, never during this pass;
  // each component's state is read again right before its call.
  // The call is made here, not through CallHook, to keep the hottest loop of
  // the frame free of a call per component.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->runnable_) continue;
    try {
      (c->*kHook)();
    } catch (...) {
      LogCurrentException(c->DebugName() + "." + name);
    }
  }
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) Guarded("posted action", fn);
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
  if (!starts_due_ && !config_.full_work) return;
  starts_due_ = false;
  std::vector<Component*> pending;
  pending.swap(pending_start_);
  for (Component* c : pending) {
    if (!c->alive() || c->started_) continue;
    // Read again for each: an earlier Start may have changed this one.
    if (c->on_ && c->object_->active_in_hierarchy_) {
      c->started_ = true;
      Refresh(c);
      CallHook(c, &Component::Start, "Start");
    } else {
      pending_start_.push_back(c);
    }
  }
}

void Engine::Invoke(double delay, Callback<> fn, bool unscaled) {
  DelayedCall d{(unscaled ? time_.unscaled_time : time_.time) + std::max(0.0, delay), time_.frame, unscaled, {}, {}, 0};
  if (fn.bound()) {
    Object* owner = fn.owner();
    if (!owner) return;  // already destroyed: it could never run
    auto* host = dynamic_cast<SceneObject*>(owner);
    if (auto* c = dynamic_cast<Component*>(owner)) host = c->object();
    if (!host || !host->active_in_hierarchy_) {
      LogWarning("cannot make a delayed call on inactive object " + owner->DebugName());
      return;
    }
    d.host = host;
    d.host_deactivations = host->deactivations_;
  }
  d.fn = std::move(fn);
  delayed_.push_back(std::move(d));
}

void Engine::RunDelayedCalls() {
  if (delayed_.empty()) return;
  std::vector<DelayedCall> calls;
  calls.swap(delayed_);
  for (DelayedCall& d : calls) {
    if (d.fn.bound()) {
      // Dies with its host, as a routine does: no call reaches an object
      // deactivated since, even if it is active again.
      const SceneObject* host = d.host.Get();
      if (!host || !host->active_in_hierarchy_ || host->deactivations_ != d.host_deactivations) continue;
    }
    const double now = d.unscaled ? time_.unscaled_time : time_.time;
    if (time_.frame > d.since_frame && Reached(now, d.due))
      d.fn();
    else
      delayed_.push_back(std::move(d));
  }
}

void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(fn));
}

}  // namespace tb
