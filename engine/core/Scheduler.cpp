/*
 * Runs coroutines in reusable slots, from Start through their waits to End. Start takes over the
 * frame and Resume runs it to its next suspension, while the awaiters put it in the timed queue,
 * the end-of-frame queue or another routine's waiter list. RunTimed and RunEndOfFrame look each
 * queued handle up again, so entries of ended routines drop out. End raises the slot's generation,
 * which makes older handles read as finished.
 */
#include "engine/core/Scheduler.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace tb {

Scheduler* Scheduler::current = nullptr;

void Routine::promise_type::unhandled_exception() {
  std::string where = state ? state->host_name : std::string("?");
  // Resume reads this flag once the frame is done and ends the routine as not completed, which
  // stops its waiters.
  if (state) state->failed = true;
  LogCurrentException("routine on " + where);
}

bool RoutineHandle::Running() const { return Scheduler::current && Scheduler::current->Get(*this) != nullptr; }
bool RoutineHandle::Failed() const { return Scheduler::current && Scheduler::current->Failed(*this); }

void RoutineHandle::Stop() const {
  if (Scheduler::current) Scheduler::current->Stop(*this);
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  Scheduler::current->Suspend(h.promise().state, kind, seconds);
}

void RoutineAwaiter::await_suspend(Routine::Handle h) const {
  // await_ready lets only running or failed targets through. For a failed one Get gives null, and
  // Await then marks the waiter to stop.
  Scheduler::current->Await(h.promise().state, Scheduler::current->Get(target));
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* self = h.promise().state;
  Component* host = self->host.Get();
  if (!host) return false;
  // Runs the child up to its first wait inside this call, so it may have ended before the next
  // line looks it up.
  started = host->StartRoutine(std::move(child));
  RoutineState* target = Scheduler::current->Get(started);
  if (!target && !started.Failed()) return false;  // finished (or refused) at once: go on
  // A child that threw in its first run leaves target null, so Await requests a stop. Returning
  // true suspends the waiter, and Resume then ends it.
  Scheduler::current->Await(self, target);
  return true;
}

Scheduler::~Scheduler() { StopEverything(); }

RoutineState* Scheduler::Get(RoutineHandle handle) const {
  if (handle.index() == 0 || handle.index() >= slots_.size()) return nullptr;
  RoutineState* s = slots_[handle.index()].get();
  // An ending routine already reads as gone, so a scope guard that stops its own routine by handle
  // does nothing.
  return s->in_use && !s->ending && s->generation == handle.generation() ? s : nullptr;
}

// If slot 3 fails at generation 5, End stores 5 here and moves the slot on to 6: handle (3, 5) is
// then not running, but failed.
bool Scheduler::Failed(RoutineHandle handle) const {
  return handle.index() != 0 && handle.index() < slots_.size() &&
         slots_[handle.index()]->failed_generation == handle.generation();
}

RoutineState* Scheduler::Allocate() {
  if (slots_.empty()) slots_.push_back(std::make_unique<RoutineState>());  // index 0 = null
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    // Each state is its own heap object, so RoutineState pointers stay valid when slots_ grows.
    slots_.push_back(std::make_unique<RoutineState>());
  }
  RoutineState* s = slots_[index].get();
  // Both numbers outlive the reset: without them an old handle could match the slot's new routine,
  // or a failed one stop reading as failed.
  const std::uint32_t generation = s->generation, failed_generation = s->failed_generation;
  *s = RoutineState{};
  s->index = index;
  s->generation = generation;
  s->failed_generation = failed_generation;
  s->in_use = true;
  ++live_;
  return s;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  if (!routine.valid()) return {};
  SceneObject* object = host.object();
  if (!host.alive() || !object || !object->activeInHierarchy()) {
    LogWarning("cannot start a routine on inactive object " + (object ? object->name() : std::string("?")));
    return {};  // the unstarted frame is destroyed with `routine`
  }
  RoutineState* s = Allocate();
  // From here the slot owns the frame, and End destroys it.
  s->h = routine.Release();
  s->h.promise().state = s;
  s->host = &host;
  s->host_object = object;
  s->host_handle = object;
  ++object->routines_;
  s->host_name = object->name() + "/" + host.componentType().name;
  // Taken before Resume: the routine may end inside it, and the slot's generation then no longer
  // belongs to this routine.
  RoutineHandle handle(s->index, s->generation);
  Resume(s);
  return handle;
}

void Scheduler::Resume(RoutineState* s) {
  s->wait = WaitKind::None;
  // While this is set the frame is on the stack, and End only notes the request instead of
  // destroying it.
  s->running = true;
  s->h.resume();
  s->running = false;
  // Completion is tested before the stop request: a routine that was told to stop but still
  // reached its end without throwing counts as completed.
  if (s->h.done())
    End(s, !s->failed);
  else if (s->stop_requested)
    End(s, false);
}

void Scheduler::End(RoutineState* s, bool completed) {
  if (s->ending) return;
  if (s->running) {
    s->stop_requested = true;  // its frame is on the stack: end it when it suspends
    return;
  }
  s->ending = true;
  if (s->failed) s->failed_generation = s->generation;
  // Leaves the target's list, or the target would later wake a slot that has ended.
  if (s->awaiting) {
    auto& w = s->awaiting->waiters;
    std::erase(w, s);
    s->awaiting = nullptr;
  }
  Routine::Handle h = s->h;
  s->h = {};
  if (h) h.destroy();  // runs the scope guards of a stopped routine
  // Moved out before the slot is freed: a resumed waiter may start a routine that takes this very
  // slot and resets it.
  std::vector<RoutineState*> waiters = std::move(s->waiters);
  s->waiters.clear();
  s->in_use = false;
  // Skips 0 when the counter wraps, so 4294967295 is followed by 1; 0 is the generation of a
  // default handle.
  if (++s->generation == 0) s->generation = 1;
  free_.push_back(s->index);
  --live_;
  if (SceneObject* o = s->host_handle.Get()) --o->routines_;
  s->host_handle = {};
  // Waiters go on inside this call, hence in the same frame. A stop spreads instead: if A awaits B
  // and B awaits C, stopping C ends B and then A.
  for (RoutineState* w : waiters) {
    w->awaiting = nullptr;
    if (completed)
      Resume(w);
    else
      End(w, false);
  }
}

void Scheduler::Validate(std::vector<std::string>& problems) const {
  std::unordered_map<const SceneObject*, std::uint32_t> hosted;
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    const RoutineState* s = slots_[i].get();
    if (!s->in_use) continue;
    // An ending slot still counts, because End lowers routines_ only after the frame's guards have
    // run. Its host is no longer checked.
    if (const SceneObject* o = s->host_handle.Get()) ++hosted[o];
    if (s->ending) continue;
    const Component* host = s->host.Get();
    if (!host || host->object() != s->host_object || !host->object()->activeInHierarchy())
      problems.push_back("a routine on " + s->host_name + " runs on a dead or inactive host");
  }
  for (const auto& [object, count] : hosted)
    if (object->routines_ != count)
      problems.push_back(object->name() + " counts " + std::to_string(object->routines_) + " routines, " +
                         std::to_string(count) + " live");
}

void Scheduler::Stop(RoutineHandle handle) {
  if (RoutineState* s = Get(handle)) End(s, false);
}

// Only objects that host a routine are looked for among the slots.
void Scheduler::StopAll(const Component* host) {
  if (live_ == 0 || !host || !host->object() || host->object()->routines_ == 0) return;
  // The size is read on each pass, since guards run by End may start routines and add slots.
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    RoutineState* s = slots_[i].get();
    if (s->in_use && !s->ending && s->host.Get() == host) End(s, false);
  }
}

void Scheduler::StopAllOn(const SceneObject* object) {
  if (live_ == 0 || !object || object->routines_ == 0) return;
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    RoutineState* s = slots_[i].get();
    if (s->in_use && !s->ending && s->host_object == object) End(s, false);
  }
}

void Scheduler::StopEverything() {
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    RoutineState* s = slots_[i].get();
    if (s->in_use && !s->ending) {
      s->running = false;
      End(s, false);
    }
  }
}

void Scheduler::Suspend(RoutineState* s, WaitKind kind, double seconds) {
  s->wait = kind;
  // Ready compares against this frame, so a wait never ends in the frame it began, even for zero
  // or negative seconds.
  s->since_frame = time_.frame;
  // At scaled time 10 a wait of 2.5 ends at 12.5. The queue below gets a handle, not a pointer, so
  // stopping a routine needs no search through the queues.
  if (kind == WaitKind::Seconds) s->until = time_.time + seconds;
  if (kind == WaitKind::RealSeconds) s->until = time_.unscaled_time + seconds;
  (kind == WaitKind::EndOfFrame ? end_of_frame_ : timed_).push_back(RoutineHandle(s->index, s->generation));
}

void Scheduler::Await(RoutineState* waiter, RoutineState* target) {
  if (!target) {
    // The waiter is still running at this point, so it is only marked; Resume ends it once it has
    // suspended.
    waiter->stop_requested = true;
    return;
  }
  waiter->wait = WaitKind::Routine;
  // No queue entry is made: the target's End is what wakes or stops the waiter. The link back lets
  // a waiter that ends first take itself off the list.
  waiter->awaiting = target;
  target->waiters.push_back(waiter);
}

bool Scheduler::Ready(const RoutineState& s) const {
  if (time_.frame <= s.since_frame) return false;
  switch (s.wait) {
    case WaitKind::Seconds:
      return Reached(time_.time, s.until);
    case WaitKind::RealSeconds:
      return Reached(time_.unscaled_time, s.until);
    default:
      // NextFrame needs no more than the frame test above.
      return true;
  }
}

// Each phase takes its queue and leaves an empty one with the spare's
// capacity for the routines that suspend meanwhile.
std::vector<RoutineHandle> Scheduler::TakeQueue(std::vector<RoutineHandle>& queue) {
  std::vector<RoutineHandle> taken = std::move(queue);
  queue = std::move(spare_);
  queue.clear();
  return taken;
}

void Scheduler::KeepSpare(std::vector<RoutineHandle>&& queue) {
  spare_ = std::move(queue);
  spare_.clear();
}

void Scheduler::RunTimed() {
  if (timed_.empty()) return;
  // Resumed routines that wait again append to timed_, not to the list being walked, so they are
  // not looked at twice in one pass.
  std::vector<RoutineHandle> queue = TakeQueue(timed_);
  for (RoutineHandle rh : queue) {
    RoutineState* s = Get(rh);
    if (!s) continue;
    if (!Ready(*s)) {
      // Put back with its start frame and end time unchanged, so the wait does not begin anew.
      timed_.push_back(rh);
      continue;
    }
    Resume(s);
  }
  KeepSpare(std::move(queue));
}

void Scheduler::RunEndOfFrame() {
  if (end_of_frame_.empty()) return;
  // There is no Ready test here, so the wait can end in the frame it began. A routine that awaits
  // EndOfFrame again lands in the new queue and stays there until the next call.
  std::vector<RoutineHandle> queue = TakeQueue(end_of_frame_);
  for (RoutineHandle rh : queue)
    if (RoutineState* s = Get(rh)) Resume(s);
  KeepSpare(std::move(queue));
}

}  // namespace tb
