// Base of scene objects and components, and the generation-checked handles
// that refer to them. A handle reads null once its target is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tb {

class Object;

// One slot per live object. Index 0 is never handed out, so a zeroed handle
// is null. The table sits at a fixed address in the core library, so that a
// handle dereference is one load of its slot, then the object, with no table
// pointer to fetch first; its pages are only touched as slots are used.
//
// A slot is one word: the object's address in the low 48 bits (all a user
// space address has), the slot's generation in the high 16. A slot whose
// generation has used all 16 bits is retired instead of wrapping, so a stale
// handle never reads a later object.
class ObjectRegistry {
 public:
  // Slots in all, live and retired; beyond it is a fatal error.
  static constexpr std::uint32_t kCapacity = 1u << 20;
  static constexpr std::uint32_t kLastGeneration = 0xFFFF;

  static std::uint32_t Add(Object* object);
  static void Remove(std::uint32_t index);
  // Every handle's index came from a slot, and slots never go away: no bounds
  // check. Slot 0 never holds an object, so null handles read null.
  static Object* Get(std::uint32_t index, std::uint32_t generation) {
    const std::uint64_t slot = slots_[index];
    return (slot >> kGenerationShift) == generation ? reinterpret_cast<Object*>(slot & kAddressMask) : nullptr;
  }
  static std::uint32_t GenerationOf(std::uint32_t index) {
    return static_cast<std::uint32_t>(slots_[index] >> kGenerationShift);
  }
  static std::size_t LiveCount();
  static std::size_t RetiredCount() { return retired_; }
  // Every slot in use points at a live object that knows its slot.
  static void Validate(std::vector<std::string>& problems);

 private:
  static constexpr int kGenerationShift = 48;
  static constexpr std::uint64_t kAddressMask = (std::uint64_t{1} << kGenerationShift) - 1;
  static std::uint64_t slots_[kCapacity];
  static std::uint32_t used_;  // slots handed out so far, slot 0 included
  static std::uint32_t retired_;
  static std::vector<std::uint32_t> free_;
};

class Object {
 public:
  Object() : index_(ObjectRegistry::Add(this)) {}
  virtual ~Object() { Unregister(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Who this is in logs: a component says "Object/Type".
  virtual std::string DebugName() const { return name_; }

  std::uint32_t handle_index() const { return index_; }
  std::uint32_t handle_generation() const { return index_ ? ObjectRegistry::GenerationOf(index_) : 0; }
  // False once destroyed (handles to it already read null).
  bool alive() const { return index_ != 0; }

 protected:
  // Handles read null from here on; memory is freed later by the owner.
  void Unregister() {
    if (index_) ObjectRegistry::Remove(index_);
    index_ = 0;
    runnable_ = false;
  }
  // Components: started, enabled, alive and on an active object. Kept next
  // to the vtable pointer so the per-frame dispatch touches one cache line.
  bool runnable_ = false;

 private:
  std::uint32_t index_;
  std::string name_;
};

// A weak reference to an Object of type T. Zero-initialised = null.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT: implicit by design, like a pointer
    if (object && object->alive()) {
      index_ = object->handle_index();
      generation_ = object->handle_generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return static_cast<T*>(ObjectRegistry::Get(index_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  // Downcast: null when the target is not a U.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace tb
