// What a component subscribed to elsewhere (event listeners, actions and
// callbacks set on other objects), each with the step that takes it back.
// Every component holds two sets: whileEnabled(), dropped right after its
// OnDisable (for what OnEnable subscribes), and whileAlive(), dropped right
// after its OnDestroy (for what Awake or Start subscribes). Dropping takes the
// subscriptions back in reverse order; one made on another object is taken
// back only while that object lives.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace tb {

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  // `undo` runs at the next Drop.
  void Add(std::function<void()> undo) { undos_.push_back({{}, false, std::move(undo)}); }
  // `undo` runs at the next Drop while `target` lives: it may touch `target`.
  void Add(Object* target, std::function<void()> undo) { undos_.push_back({target, true, std::move(undo)}); }

  // Sets `slot`, a callback held by `target`, to `fn`; the drop clears it
  // unless someone else set it meanwhile.
  template <class... Args>
  void Set(Object* target, Callback<Args...>& slot, Callback<Args...> fn) {
    Handle<Object> mine(fn.owner());
    slot = std::move(fn);
    Add(target, [&slot, mine] {
      if (slot.owner() == mine.Get() || !slot.Callable()) slot = {};
    });
  }

  void Drop() {
    auto undos = std::move(undos_);
    undos_.clear();
    for (auto it = undos.rbegin(); it != undos.rend(); ++it)
      if (!it->guarded || it->target.Get()) Guarded("dropping a subscription", it->undo);
  }
  bool empty() const { return undos_.empty(); }
  std::size_t size() const { return undos_.size(); }

 private:
  struct Undo {
    Handle<Object> target;
    bool guarded;
    std::function<void()> undo;
  };
  std::vector<Undo> undos_;
};

}  // namespace tb
