// The event of a UI widget (a button's click, a slider's new value). Two
// kinds of listeners, called in this order: calls bound in the template
// ({"target": ref, "method": name}, see UIActions.h) and listeners added at
// run time, each bound to an owner so that none runs after its owner is
// destroyed. Invoking copies the listener list first, so a listener may add
// or remove listeners (its own included) safely.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/UIActions.h"

namespace tb {

struct PersistentCall {
  Handle<SceneObject> target;
  std::string method;
  static void Describe(Fields<PersistentCall>& f) {
    f.Add("target", &PersistentCall::target).Add("method", &PersistentCall::method);
  }
};

template <class... Args>
class UIEvent {
 public:
  using Id = int;

  // Returns an id for RemoveListener.
  Id AddListener(Callback<Args...> fn) {
    listeners_.push_back({++last_id_, std::move(fn)});
    return last_id_;
  }
  void RemoveListener(Id id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  // Adds `fn` and files its removal in `subscriptions`; `host` is the object
  // that holds this event (a button), so the removal is skipped once it is gone.
  void Subscribe(Subscriptions& subscriptions, Object* host, Callback<Args...> fn) {
    const Id id = AddListener(std::move(fn));
    subscriptions.Add(host, [this, id] { RemoveListener(id); });
  }
  // Every listener bound to `owner`.
  void RemoveListeners(const Object* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.fn.bound() && l.fn.owner() == owner; });
  }
  // Run-time listeners only; the template's bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const std::vector<PersistentCall> calls_now = calls;
    for (const PersistentCall& c : calls_now)
      if (SceneObject* t = c.target.Get()) UIActions::Call(*t, c.method);
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) l.fn(args...);
  }

  std::vector<PersistentCall> calls;  // bound in the template

 private:
  struct Listener {
    Id id;
    Callback<Args...> fn;
  };
  std::vector<Listener> listeners_;
  Id last_id_ = 0;
};

// An array of {"target": ref, "method": name}; the method must be a
// registered UI action. Clones copy the bindings (remapped), not the
// run-time listeners.
bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, LoadContext& ctx);

template <class... Args>
struct FieldTraits<UIEvent<Args...>> {
  static bool Read(const Json& j, UIEvent<Args...>& e, LoadContext& ctx) {
    return ReadPersistentCalls(j, e.calls, ctx);
  }
  static void Write(const UIEvent<Args...>& e, Json& out) {
    FieldTraits<std::vector<PersistentCall>>::Write(e.calls, out);
  }
  static void Copy(const UIEvent<Args...>& s, UIEvent<Args...>& d, const CloneMap& m) {
    FieldTraits<std::vector<PersistentCall>>::Copy(s.calls, d.calls, m);
  }
};

}  // namespace tb
