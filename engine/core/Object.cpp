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

std::size_t ObjectRegistry::LiveCount() { return slots_.size() - 1 - free_.size(); }

}  // namespace tb
