// The map of the save archives. Its iteration order is part of the save
// format and of the game's behaviour (which merge-board pieces pay for a part):
// new keys go to the end, a removed key frees its slot, and the next new key
// takes the most recently freed slot; iteration walks the slots in order and
// skips free ones; Clear forgets the freed slots.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedSlotMap {
 public:
  using Entry = std::pair<K, V>;

  // Iteration is read-only so that keys cannot change under the index;
  // values change through Set, Find or UpdateValues.
  class const_iterator {
   public:
    using value_type = Entry;
    using reference = const Entry&;
    using difference_type = std::ptrdiff_t;

    const_iterator() = default;
    const_iterator(const std::vector<std::optional<Entry>>* slots, std::size_t at) : slots_(slots), at_(at) {
      SkipFree();
    }
    const Entry& operator*() const { return *(*slots_)[at_]; }
    const Entry* operator->() const { return &**this; }
    const_iterator& operator++() {
      ++at_;
      SkipFree();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& o) const { return at_ == o.at_; }

   private:
    void SkipFree() {
      while (at_ < slots_->size() && !(*slots_)[at_]) ++at_;
    }
    const std::vector<std::optional<Entry>>* slots_ = nullptr;
    std::size_t at_ = 0;
  };

  const_iterator begin() const { return {&slots_, 0}; }
  const_iterator end() const { return {&slots_, slots_.size()}; }

  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedSlotMap*>(this)->Find(key); }
  // The value, or `fallback` when the key is absent.
  V Get(const K& key, V fallback = V{}) const {
    const V* v = Find(key);
    return v ? *v : fallback;
  }

  // Inserts or replaces; a replaced key keeps its place.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return;
    }
    std::size_t at;
    if (!free_.empty()) {
      at = free_.back();
      free_.pop_back();
      slots_[at].emplace(key, std::move(value));
    } else {
      at = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, at);
  }

  // The value of `key`, inserted with V{} when absent.
  V& operator[](const K& key) {
    if (!Contains(key)) Set(key, V{});
    return *Find(key);
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  // Calls fn(key, value&) for every entry in iteration order.
  template <class Fn>
  void UpdateValues(Fn&& fn) {
    for (auto& slot : slots_) {
      if (slot) fn(std::as_const(slot->first), slot->second);
    }
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

 private:
  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> free_;  // last freed on top
  std::unordered_map<K, std::size_t> index_;
};
