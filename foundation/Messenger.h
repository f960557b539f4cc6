// The string-keyed event bus: Messenger<> for events without arguments,
// Messenger<T>, <T, U>, <T, U, V>, <A, B, C, D> for typed ones. Components add
// a listener when enabled (Subscribe, into the set the engine drops at their
// OnDisable, so the removal is never written twice);
// a broadcast calls the name's listeners in registration order before it
// returns, on a copy of the chain: listeners added during it wait for the next
// broadcast, removed ones are still called, nested broadcasts finish first.
// Every listener and broadcast of one name must use the same types; the class
// parameters fix them, so Messenger<float>::Broadcast(name, 5.0) sends a float.
// A typed name (EventName, as in GameEvent) is checked by the compiler:
// Messenger<int>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, 1) does not
// compile. A bare string name is checked at run time: a mismatch is logged
// and changes nothing.
//
// Deliberately, a listener that throws is logged (naming its owner) and the
// broadcast goes on with the next listener, so one broken listener cannot
// silence the others.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Subscriptions.h"
#include "foundation/EventName.h"
#include "foundation/MessengerInternal.h"

template <class... Args>
class Messenger {
  static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");

 public:
  // `handler` is a member of `owner` (or of one of its bases); it is never
  // called once `owner` is destroyed. A handler returning a value listens to
  // the value-returning broadcasts of the name.
  template <class O, class C, class R>
  static bool AddListener(std::string_view eventType, O* owner, R (C::*handler)(Args...)) {
    static_assert(std::is_base_of_v<C, O> && std::is_base_of_v<tb::Object, O>);
    if (!owner || !owner->alive()) return MessengerInternal::_RefuseOwnerless(eventType);
    C* receiver = owner;
    MessengerListener<R(Args...)> listener{{}, MessengerListenerKey::Of(owner, handler)};
    if constexpr (std::is_void_v<R>) {
      listener.call =
          tb::Callback<Args...>(owner, [receiver, handler](Args... args) { (receiver->*handler)(args...); });
    } else {
      listener.call = typename MessengerCall<R(Args...)>::type(
          owner, [receiver, handler](const tb::Callback<R>& returnCall, Args... args) {
            returnCall((receiver->*handler)(args...));
          });
    }
    return MessengerInternal::AddListener<R(Args...)>(eventType, std::move(listener));
  }
  // A free function as listener (static classes, tools).
  template <class R>
  static bool AddListener(std::string_view eventType, R (*handler)(Args...)) {
    MessengerListener<R(Args...)> listener{{}, MessengerListenerKey::Of(nullptr, handler)};
    if constexpr (std::is_void_v<R>) {
      listener.call = tb::Callback<Args...>(handler);
    } else {
      listener.call = typename MessengerCall<R(Args...)>::type(
          [handler](const tb::Callback<R>& returnCall, Args... args) { returnCall(handler(args...)); });
    }
    return MessengerInternal::AddListener<R(Args...)>(eventType, std::move(listener));
  }

  template <class O, class C, class R>
  static bool RemoveListener(std::string_view eventType, O* owner, R (C::*handler)(Args...)) {
    static_assert(std::is_base_of_v<C, O> && std::is_base_of_v<tb::Object, O>);
    return MessengerInternal::RemoveListener<R(Args...)>(eventType, MessengerListenerKey::Of(owner, handler));
  }
  template <class R>
  static bool RemoveListener(std::string_view eventType, R (*handler)(Args...)) {
    return MessengerInternal::RemoveListener<R(Args...)>(eventType, MessengerListenerKey::Of(nullptr, handler));
  }

  static void Broadcast(std::string_view eventType, Args... args,
                        MessengerMode /*mode*/ = MessengerInternal::DEFAULT_MODE) {
    const auto list = MessengerInternal::GetInvocationList<void(Args...)>(eventType);
    if (!list) return;
    for (const auto& listener : *list) listener.call(args...);
  }
  // Each listener's result goes to `returnCall` right after that listener ran.
  template <class R>
  static void Broadcast(std::string_view eventType, Args... args, tb::Callback<R> returnCall,
                        MessengerMode /*mode*/ = MessengerInternal::DEFAULT_MODE) {
    const auto list = MessengerInternal::GetInvocationList<R(Args...)>(eventType);
    if (!list) return;
    for (const auto& listener : *list) listener.call(returnCall, args...);
  }

  // The same, for a name that carries exactly these argument types.
  using Name = EventName<Args...>;
  template <class O, class C, class R>
  static bool AddListener(Name event, O* owner, R (C::*handler)(Args...)) {
    return AddListener(event.name, owner, handler);
  }
  template <class R>
  static bool AddListener(Name event, R (*handler)(Args...)) {
    return AddListener(event.name, handler);
  }
  template <class O, class C, class R>
  static bool RemoveListener(Name event, O* owner, R (C::*handler)(Args...)) {
    return RemoveListener(event.name, owner, handler);
  }
  template <class R>
  static bool RemoveListener(Name event, R (*handler)(Args...)) {
    return RemoveListener(event.name, handler);
  }
  // Adds the listener and files its removal in `subscriptions` (a component's
  // whileEnabled() or whileAlive()).
  template <class O, class C, class R>
  static bool Subscribe(tb::Subscriptions& subscriptions, std::string_view eventType, O* owner,
                        R (C::*handler)(Args...)) {
    if (!AddListener(eventType, owner, handler)) return false;
    subscriptions.Add([name = std::string(eventType), o = tb::Handle<O>(owner), handler] {
      if (O* live = o.Get()) RemoveListener(name, live, handler);
    });
    return true;
  }
  template <class O, class C, class R>
  static bool Subscribe(tb::Subscriptions& subscriptions, Name event, O* owner, R (C::*handler)(Args...)) {
    return Subscribe(subscriptions, event.name, owner, handler);
  }
  static void Broadcast(Name event, Args... args, MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
    Broadcast(event.name, args..., mode);
  }
  template <class R>
  static void Broadcast(Name event, Args... args, tb::Callback<R> returnCall,
                        MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
    Broadcast<R>(event.name, args..., std::move(returnCall), mode);
  }

  static void RemoveAllListener() requires(sizeof...(Args) == 0) { MessengerInternal::RemoveAllListener(); }
};
