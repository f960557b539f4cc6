// The event table behind Messenger: one listener chain per event name, all of
// one signature, kept in registration order. Messenger's typed front ends are
// its only callers; listeners are callbacks bound to their owning object.
//
// Mismatched signatures in add, remove or broadcast are logged as errors and
// change nothing. A listener whose owner is destroyed is dropped, never called.
// An exception escaping a listener is logged and the broadcast goes on with
// the next one, so one broken listener cannot silence the others.
//
// The table is the running engine's: a fresh engine starts with none, and
// without an engine there are no listeners to call or remove.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "foundation/EventName.h"

enum class MessengerMode : std::int32_t { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

// A listener's identity: its receiving object and its operation, compared by
// value, so a key made anew from the same pair finds the one added earlier.
struct MessengerListenerKey {
  tb::Handle<tb::Object> owner;
  const std::type_info* operationType = &typeid(void);
  std::array<unsigned char, 16> operation{};

  template <class Op>
  static MessengerListenerKey Of(tb::Object* owner, Op op) {
    static_assert(sizeof(Op) <= sizeof(operation));
    MessengerListenerKey key;
    key.owner = owner;
    key.operationType = &typeid(Op);
    std::memcpy(key.operation.data(), &op, sizeof(Op));
    return key;
  }
  bool operator==(const MessengerListenerKey& o) const {
    return owner == o.owner && *operationType == *o.operationType && operation == o.operation;
  }
};

// What a chain of signature Sig calls: the arguments for void(Args...); for a
// value-returning R(Args...) first the callback that takes each result.
template <class Sig>
struct MessengerCall;
template <class... Args>
struct MessengerCall<void(Args...)> {
  using type = tb::Callback<Args...>;
};
template <class R, class... Args>
struct MessengerCall<R(Args...)> {
  using type = tb::Callback<const tb::Callback<R>&, Args...>;
};

template <class Sig>
struct MessengerListener {
  typename MessengerCall<Sig>::type call;
  MessengerListenerKey key;
};

class MessengerInternal {
 public:
  // Used by broadcasts that name no mode; neither mode changes the outcome.
  static MessengerMode DEFAULT_MODE;

  // Never raised; kept as the vocabulary of the event bus.
  struct BroadcastException {
    std::string message;
  };
  struct ListenerException {
    std::string message;
  };

  // Appends at the end of the name's chain; false (logged) when the chain has another signature.
  template <class Sig>
  static bool AddListener(std::string_view eventType, MessengerListener<Sig> listener) {
    Chain* chain = _Find(eventType);
    if (!chain) chain = _Insert(eventType, std::make_unique<ChainOf<Sig>>());
    if (*chain->signature != typeid(Sig))
      return _Refuse("add a listener to", eventType, *chain->signature, typeid(Sig));
    static_cast<ChainOf<Sig>*>(chain)->listeners.push_back(std::move(listener));
    return true;
  }

  // Takes out the last occurrence of the key; drops the entry once its chain is empty.
  // False when nothing was removed (a signature mismatch is also logged).
  template <class Sig>
  static bool RemoveListener(std::string_view eventType, const MessengerListenerKey& key) {
    Chain* chain = _Find(eventType);
    if (!chain) return false;
    if (*chain->signature != typeid(Sig))
      return _Refuse("remove a listener from", eventType, *chain->signature, typeid(Sig));
    auto& listeners = static_cast<ChainOf<Sig>*>(chain)->listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
      if (it->key == key) {
        listeners.erase(std::next(it).base());
        if (listeners.empty()) _Erase(eventType);
        return true;
      }
    }
    return false;
  }

  // A copy of the name's chain, taken before any listener runs so that the
  // listeners may change the table; nothing for a name without listeners or
  // of another signature (logged).
  template <class Sig>
  static std::optional<std::vector<MessengerListener<Sig>>> GetInvocationList(std::string_view eventType) {
    Chain* chain = _Find(eventType);
    if (!chain) return std::nullopt;
    if (*chain->signature != typeid(Sig)) {
      _Refuse("broadcast", eventType, *chain->signature, typeid(Sig));
      return std::nullopt;
    }
    return static_cast<ChainOf<Sig>*>(chain)->listeners;
  }

  // Logs that a listener without a live owner was refused; false.
  static bool _RefuseOwnerless(std::string_view eventType);

  // Afterwards every name behaves as one never registered.
  static void RemoveAllListener();
  // Live listeners under the name (0 when it has no entry).
  static int ListenerCount(std::string_view eventType);
  template <class... Args>
  static int ListenerCount(EventName<Args...> event) {
    return ListenerCount(event.name);
  }

 private:
  struct Chain {
    explicit Chain(const std::type_info& s) : signature(&s) {}
    virtual ~Chain() = default;
    virtual void DropDead() = 0;
    virtual bool Empty() const = 0;
    virtual int Count() const = 0;
    const std::type_info* signature;
  };
  template <class Sig>
  struct ChainOf final : Chain {
    ChainOf() : Chain(typeid(Sig)) {}
    void DropDead() override {
      std::erase_if(listeners, [](const MessengerListener<Sig>& l) { return l.call.bound() && !l.call.owner(); });
    }
    bool Empty() const override { return listeners.empty(); }
    int Count() const override { return static_cast<int>(listeners.size()); }
    std::vector<MessengerListener<Sig>> listeners;
  };

  using Table = std::map<std::string, std::unique_ptr<Chain>, std::less<>>;
  static Table& eventTable();
  // The name's chain without dead listeners; null (and no entry) when none is left.
  static Chain* _Find(std::string_view eventType);
  static Chain* _Insert(std::string_view eventType, std::unique_ptr<Chain> chain);
  static void _Erase(std::string_view eventType);
  static bool _Refuse(std::string_view what, std::string_view eventType, const std::type_info& has,
                      const std::type_info& wanted);
};
