/*
 * Keeps the slot table behind handles. Add packs an object's address beside the slot's current
 * generation, and Remove raises that generation, so handles made earlier stop matching. Freed
 * slots are handed out again, last freed first, before an unused one is taken.
 */
#include "engine/core/Object.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace tb {

std::uint64_t ObjectRegistry::slots_[ObjectRegistry::kCapacity];
std::uint32_t ObjectRegistry::used_ = 1;
std::uint32_t ObjectRegistry::retired_ = 0;
std::vector<std::uint32_t> ObjectRegistry::free_;

std::uint32_t ObjectRegistry::Add(Object* object) {
  const auto address = reinterpret_cast<std::uintptr_t>(object);
  if (address & ~kAddressMask) {
    LogError("an object at an address beyond 48 bits cannot have a handle slot");
    std::abort();
  }
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else if (used_ < kCapacity) {
    index = used_++;
  } else {
    LogError("all " + std::to_string(kCapacity - 1) + " handle slots are taken: " + std::to_string(LiveCount()) +
             " objects live, " + std::to_string(retired_) + " slots retired");
    std::abort();
  }
  slots_[index] = (slots_[index] & ~kAddressMask) | address;
  return index;
}

void ObjectRegistry::Remove(std::uint32_t index) {
  const std::uint64_t generation = slots_[index] >> kGenerationShift;
  if (generation == kLastGeneration) {
    // Every handle to it reads null: no generation is paired with an address again.
    slots_[index] = 0;
    ++retired_;
    return;
  }
  // The address bits become zero, so even a handle carrying the new generation would read null
  // until Add fills the slot.
  slots_[index] = (generation + 1) << kGenerationShift;
  free_.push_back(index);
}

void ObjectRegistry::Validate(std::vector<std::string>& problems) {
  for (std::uint32_t i = 1; i < used_; ++i) {
    const Object* o = reinterpret_cast<const Object*>(slots_[i] & kAddressMask);
    if (o && o->handle_index() != i) problems.push_back(o->DebugName() + ": a handle slot points at it, not its own");
  }
}

// Slot 0 counts in used_, hence the minus one: 10 used, 1 retired and 3 free leave 5 live.
std::size_t ObjectRegistry::LiveCount() { return used_ - 1 - retired_ - free_.size(); }

}  // namespace tb
