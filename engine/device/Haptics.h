// The phone's vibrator behind our own interface: three impact presets.
// Headless, this stand-in only records each impact with its time and frame,
// which tests and figures read: the latest kKeptEvents of them, and a count
// of every impact by kind, so a long run's record stays bounded. Game code
// reaches it through HapticManager.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/core/Engine.h"

namespace tb {

enum class HapticImpact { Light, Medium, Heavy };

struct HapticEvent {
  HapticImpact impact;
  double time;  // unscaled seconds since start
  std::uint64_t frame;
};

class Haptics : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Devices;
  // How many of the latest impacts are kept.
  static constexpr std::size_t kKeptEvents = 1024;

  void Play(HapticImpact impact);

  const std::deque<HapticEvent>& events() const { return events_; }
  // Impacts of `impact` since the start or the last Clear, kept or not.
  int Count(HapticImpact impact) const { return counts_[static_cast<std::size_t>(impact)]; }
  void Clear();

 private:
  std::deque<HapticEvent> events_;
  std::array<int, 3> counts_{};
};

}  // namespace tb
