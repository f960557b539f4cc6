#include "engine/core/SceneSingleton.h"

#include <map>
#include <typeindex>

namespace tb {

Handle<Object>& SceneSingletonSlot(const std::type_info& type) {
  // Nodes of a map never move: callers keep the reference.
  static std::map<std::type_index, Handle<Object>> slots;
  return slots[std::type_index(type)];
}

}  // namespace tb
