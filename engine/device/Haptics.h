// The phone's vibrator behind our own interface: three impact presets.
// Headless, this stand-in only records each impact with its time and frame,
// which tests and figures read. Game code reaches it through HapticManager.
#pragma once

#include <cstdint>
#include <vector>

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

  void Play(HapticImpact impact);

  const std::vector<HapticEvent>& events() const { return events_; }
  int Count(HapticImpact impact) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<HapticEvent> events_;
};

}  // namespace tb
