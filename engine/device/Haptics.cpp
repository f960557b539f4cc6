/*
 * Appends each impact, dropping the oldest event once the record is full, while the counts per
 * kind keep growing.
 */
#include "engine/device/Haptics.h"

namespace tb {

void Haptics::Play(HapticImpact impact) {
  const TimeState& t = Engine::Current().time();
  if (events_.size() == kKeptEvents) events_.pop_front();
  events_.push_back({impact, t.unscaled_time, t.frame});
  ++counts_[static_cast<std::size_t>(impact)];
}

void Haptics::Clear() {
  events_.clear();
  counts_ = {};
}

}  // namespace tb
