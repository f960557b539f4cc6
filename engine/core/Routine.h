// Resumable routines on C++20 coroutines. Starting one on a host component
// runs it at once, inside the starting call, up to its first wait. It dies
// with its host object (deactivated or destroyed), by handle, or with all
// routines of its host; stopping destroys the coroutine frame, so scope
// guards inside it run.
//
// Waits: WaitSeconds (scaled; resumes in the first frame in which at least
// N scaled seconds have passed, never in the frame it began; N <= 0 waits
// one frame), WaitRealSeconds (unscaled, same rule), NextFrame, EndOfFrame,
// and `co_await` on another routine: if it has finished, the waiter goes on
// without suspending; otherwise it resumes in the same frame, right when the
// other finishes. If the awaited routine is stopped instead, or fails (its
// body throws: logged), its waiters are stopped too (their guards run): a
// sequence never goes on past a step that did not happen. `co_await Child()`
// starts Child on the waiter's host.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace tb {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();  // never started
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(h_); }

  // `co_await Child()`: run Child on this routine's host and wait for it.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle h_;
};

// Refers to a started routine. Reads as finished once the routine has ended
// or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
  bool Running() const;
  // Ended by throwing (until its slot's next routine fails).
  bool Failed() const;
  explicit operator bool() const { return Running(); }
  void Stop() const;
  std::uint32_t index() const { return index_; }
  std::uint32_t generation() const { return generation_; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Routine };

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::Seconds, seconds}; }
inline WaitAwaiter WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }

struct RoutineAwaiter {
  RoutineHandle target;
  bool await_ready() const noexcept { return !target.Running() && !target.Failed(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle target) { return {target}; }

struct Routine::ChildAwaiter {
  Routine child;
  RoutineHandle started;
  bool await_ready() const noexcept { return false; }
  // Starts the child; suspends only if it did not finish at once.
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), {}}; }

}  // namespace tb
