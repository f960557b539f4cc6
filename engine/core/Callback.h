// A function bound to an optional owner: once the owner is destroyed the
// callback does nothing. Exceptions escaping the function are caught, logged
// naming the owner ("Object/Type" for a component) and swallowed, so one bad
// listener cannot stop the caller.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"

namespace tb {

// Call only inside a catch block: logs the exception being handled, naming `who`.
inline void LogCurrentException(const std::string& who) {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError("exception in " + who + ": " + e.what());
  } catch (...) {
    LogError("unknown exception in " + who);
  }
}

// Runs fn, catching and logging anything it throws. `who` names the culprit.
template <class Fn>
bool Guarded(const std::string& who, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    LogCurrentException(who);
  }
  return false;
}

template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <class Fn, class = std::enable_if_t<std::is_invocable_v<Fn&, Args...>>>
  Callback(Fn fn) : fn_(std::move(fn)) {}  // NOLINT: implicit like std::function
  template <class Fn>
  Callback(Object* owner, Fn fn) : fn_(std::move(fn)), owner_(owner), bound_(owner != nullptr) {}

  // True when there is something to call and its owner (if any) lives.
  bool Callable() const { return fn_ && (!bound_ || owner_.Get() != nullptr); }
  explicit operator bool() const { return Callable(); }
  Object* owner() const { return owner_.Get(); }
  bool bound() const { return bound_; }

  void operator()(Args... args) const {
    if (!Callable()) return;
    try {
      fn_(args...);
    } catch (...) {
      const Object* o = owner_.Get();  // named only when something went wrong
      LogCurrentException(o ? o->DebugName() : std::string("an unbound callback"));
    }
  }

 private:
  std::function<void(Args...)> fn_;
  Handle<Object> owner_;
  bool bound_ = false;
};

}  // namespace tb
