// A messenger event's name together with the argument types its listeners
// and broadcasts take, so that the compiler checks them where the name is
// known: Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, money)
// compiles, Messenger<int> with that name does not. The bare string (`name`)
// still goes through the messenger's run-time signature check.
#pragma once

#include <string_view>

template <class... Args>
struct EventName {
  constexpr explicit EventName(std::string_view n) : name(n) {}
  std::string_view name;
};
