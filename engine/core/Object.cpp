#include "engine/core/Object.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace tb {

Object* ObjectRegistry::objects_[ObjectRegistry::kCapacity];
std::uint32_t ObjectRegistry::generations_[ObjectRegistry::kCapacity];
std::uint32_t ObjectRegistry::used_ = 1;
std::vector<std::uint32_t> ObjectRegistry::free_;

std::uint32_t ObjectRegistry::Add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else if (used_ < kCapacity) {
    index = used_++;
  } else {
    LogError("more than " + std::to_string(kCapacity - 1) + " scene objects and components live at once");
    std::abort();
  }
  objects_[index] = object;
  return index;
}

void ObjectRegistry::Remove(std::uint32_t index) {
  objects_[index] = nullptr;
  ++generations_[index];
  free_.push_back(index);
}

void ObjectRegistry::Validate(std::vector<std::string>& problems) {
  for (std::uint32_t i = 1; i < used_; ++i) {
    const Object* o = objects_[i];
    if (o && o->handle_index() != i) problems.push_back(o->DebugName() + ": a handle slot points at it, not its own");
  }
}

std::size_t ObjectRegistry::LiveCount() { return used_ - 1 - free_.size(); }

}  // namespace tb
