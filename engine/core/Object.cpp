#include "engine/core/Object.h"

namespace tb {

std::vector<ObjectRegistry::Slot> ObjectRegistry::slots_(1);
std::vector<std::uint32_t> ObjectRegistry::free_;

std::uint32_t ObjectRegistry::Add(Object* object) {
  if (!free_.empty()) {
    std::uint32_t index = free_.back();
    free_.pop_back();
    slots_[index].object = object;
    return index;
  }
  slots_.push_back({object, 1});
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void ObjectRegistry::Remove(std::uint32_t index) {
  Slot& s = slots_[index];
  s.object = nullptr;
  // Generation 0 is reserved for null handles.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(index);
}

void ObjectRegistry::Validate(std::vector<std::string>& problems) {
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    const Object* o = slots_[i].object;
    if (o && o->handle_index() != i) problems.push_back(o->DebugName() + ": a handle slot points at it, not its own");
  }
}

std::size_t ObjectRegistry::LiveCount() { return slots_.size() - 1 - free_.size(); }

}  // namespace tb
