/*
 * Keeps the listener chains in the running engine's state and does the work that needs no
 * signature type. The header's add, remove and broadcast templates each start at _Find, compare
 * the chain's signature with their own, and end in _Refuse on a mismatch.
 */
#include "foundation/MessengerInternal.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace {

template <class Table>
struct EventTable {
  Table table;
};

}  // namespace

// The running engine's table: a fresh engine starts with no listeners.
MessengerInternal::Table& MessengerInternal::eventTable() {
  return tb::Engine::Current().state<EventTable<Table>>().table;
}

MessengerMode MessengerInternal::DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

MessengerInternal::Chain* MessengerInternal::_Find(std::string_view eventType) {
  if (!tb::Engine::HasCurrent()) return nullptr;  // no engine, no listeners
  auto& table = eventTable();
  auto it = table.find(eventType);
  if (it == table.end()) return nullptr;
  // Dead listeners go before the emptiness test, so a name whose owners are all destroyed loses
  // its entry and may next be registered with another signature.
  it->second->DropDead();
  if (it->second->Empty()) {
    table.erase(it);
    return nullptr;
  }
  return it->second.get();
}

// Replaces whatever the name held; AddListener comes here only after _Find returned null. The
// table owns the chain, and the returned pointer lasts until the entry is erased.
MessengerInternal::Chain* MessengerInternal::_Insert(std::string_view eventType, std::unique_ptr<Chain> chain) {
  auto& slot = eventTable()[std::string(eventType)];
  slot = std::move(chain);
  return slot.get();
}

void MessengerInternal::_Erase(std::string_view eventType) {
  auto& table = eventTable();
  if (auto it = table.find(eventType); it != table.end()) table.erase(it);
}

bool MessengerInternal::_Refuse(std::string_view what, std::string_view eventType, const std::type_info& has,
                                const std::type_info& wanted) {
  tb::LogError("Messenger: cannot " + std::string(what) + " \"" + std::string(eventType) + "\" as " +
               tb::Demangle(wanted.name()) + ": its listeners are " + tb::Demangle(has.name()));
  return false;
}

bool MessengerInternal::_RefuseOwnerless(std::string_view eventType) {
  tb::LogError("Messenger: a listener of \"" + std::string(eventType) + "\" needs a live owner");
  return false;
}

void MessengerInternal::RemoveAllListener() {
  if (tb::Engine::HasCurrent()) eventTable().clear();
}

int MessengerInternal::ListenerCount(std::string_view eventType) {
  const Chain* chain = _Find(eventType);
  return chain ? chain->Count() : 0;
}
