// Owns every started routine and resumes them in their frame phases.
// Internal to the engine; game code uses Component::StartRoutine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace tb {

class SceneObject;

struct RoutineState {
  Routine::Handle h;
  Handle<Component> host;
  const SceneObject* host_object = nullptr;
  Handle<SceneObject> host_handle;  // the same object, for its count of routines
  std::string host_name;
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::uint64_t since_frame = 0;
  RoutineState* awaiting = nullptr;
  std::vector<RoutineState*> waiters;
  bool in_use = false;
  bool running = false;
  bool stop_requested = false;
  bool ending = false;
  bool failed = false;                  // its body threw: it ended, but did not complete
  std::uint32_t failed_generation = 0;  // the last routine of this slot that failed
};

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}
  ~Scheduler();

  RoutineHandle Start(Component& host, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* host);
  void StopAllOn(const SceneObject* object);
  void StopEverything();
  RoutineState* Get(RoutineHandle handle) const;
  // True when the routine has ended by throwing.
  bool Failed(RoutineHandle handle) const;
  std::size_t LiveCount() const { return live_; }
  // Every running routine has a live host on an active object.
  void Validate(std::vector<std::string>& problems) const;

  // Called by the awaiters.
  void Suspend(RoutineState* state, WaitKind kind, double seconds);
  // A null target (one that failed) stops the waiter once it has suspended.
  void Await(RoutineState* waiter, RoutineState* target);

  // Frame phases.
  void RunTimed();
  void RunEndOfFrame();

  static Scheduler* current;

 private:
  RoutineState* Allocate();
  void Resume(RoutineState* s);
  void End(RoutineState* s, bool completed);
  bool Ready(const RoutineState& s) const;
  std::vector<RoutineHandle> TakeQueue(std::vector<RoutineHandle>& queue);
  void KeepSpare(std::vector<RoutineHandle>&& queue);

  const TimeState& time_;
  std::vector<std::unique_ptr<RoutineState>> slots_{};
  std::vector<std::uint32_t> free_;
  std::vector<RoutineHandle> timed_, end_of_frame_;
  std::vector<RoutineHandle> spare_;  // a phase's queue, kept for its capacity
  std::size_t live_ = 0;
};

}  // namespace tb
